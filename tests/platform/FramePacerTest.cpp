// Frame pacing on a virtual clock: a loop whose frames take a given time and whose swap
// reports a given duration, paced as SdlPlatform paces the real window.
#include <gtest/gtest.h>

#include <vector>

#include "platform/FramePacer.h"

namespace {

constexpr uint64_t kTicksPerSecond = 1000000;  // microseconds
constexpr double kSlotMs = 1000.0 / 60.0;

struct Loop {
  double workMs = 0.0;  // from a frame's start to its swap
  double swapMs = 0.0;  // how long the swap itself takes
  bool vsync = false;
};

// The periods between the starts of consecutive frames, in ms, after a few frames of
// settling.
std::vector<double> Periods(const Loop& loop, int frames = 40) {
  FramePacer pacer;
  pacer.Start(kTicksPerSecond, loop.vsync);
  auto ticks = [](double ms) { return static_cast<uint64_t>(ms * 1000.0); };
  uint64_t now = ticks(1000.0);
  std::vector<uint64_t> starts;
  for (int i = 0; i < frames; ++i) {
    starts.push_back(now);
    const uint64_t began = now + ticks(loop.workMs);
    const uint64_t ended = began + ticks(loop.swapMs);
    now = pacer.AfterSwap(began, ended);
    EXPECT_GE(now, ended);
  }
  std::vector<double> periods;
  for (size_t i = 4; i < starts.size(); ++i)
    periods.push_back(static_cast<double>(starts[i] - starts[i - 1]) / 1000.0);
  return periods;
}

TEST(FramePacer, EachLoopRunsAtItsPeriod) {
  struct Case {
    const char* what;
    Loop loop;
    double periodMs;
  };
  const Case cases[] = {
      {"frames that keep up wait for their 1/60 s slot", {5.0, 0.0, false}, kSlotMs},
      {"20 ms frames run at 20 ms, not at the next slot's 33", {20.0, 0.0, false}, 20.0},
      {"a vsync swap that returns at once is paced like none", {20.0, 0.0, true}, 20.0},
      {"a slow software swap counts as part of the frame", {12.0, 1.0, true}, kSlotMs},
      {"a swap that waited for the display decides alone", {5.0, 11.0, true}, 16.0},
      {"a frame just past its slot starts the next at once", {17.0, 0.0, false}, 17.0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    for (double period : Periods(c.loop)) EXPECT_NEAR(period, c.periodMs, 0.002);
  }
}

// One late frame among frames that keep up: the next starts at once and the grid
// starts again from there, so no frame waits for a slot it already missed.
TEST(FramePacer, ALateFrameReBasesTheGrid) {
  FramePacer pacer;
  pacer.Start(kTicksPerSecond, false);
  const uint64_t slot = kTicksPerSecond / 60;
  uint64_t start = pacer.AfterSwap(0, 0);  // the first swap sets the grid
  EXPECT_EQ(start, 0u);
  start = pacer.AfterSwap(start + 5000, start + 5000);
  EXPECT_EQ(start, slot);
  const uint64_t late = start + 25000;
  start = pacer.AfterSwap(late, late);
  EXPECT_EQ(start, late);
  start = pacer.AfterSwap(start + 5000, start + 5000);
  EXPECT_EQ(start, late + slot);
  start = pacer.AfterSwap(start + 5000, start + 5000);
  EXPECT_EQ(start, late + 2 * slot);
}

}  // namespace
