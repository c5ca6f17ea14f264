// The key latch rules, driven through the window message queue one message per frame.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/InputSys.h"
#include "engine/WindowsSystem.h"
#include "platform/HeadlessPlatform.h"
#include "platform/Keys.h"

namespace {

constexpr uint16_t kX = keys::kKeyX;
// A code no key of the table produces.
constexpr uint16_t kUnlisted = 0x99;

// One frame of a case: the message posted before it (if any) and the polls made after
// the systems updated, with what each poll must return.
struct FrameStep {
  std::string event;               // "", "down", "up", "focus-lost", "focus-gained"
  std::vector<bool> releasedPolls;  // expected IsKeyReleased results, in order
  bool expectDown = false;
};

struct LatchCase {
  const char* name;
  std::vector<FrameStep> frames;
};

class InputFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    engine_ = std::make_unique<Engine>();
    engine_->clock = Clock(16, 0);
    engine_->systems.push_back(
        new WindowsSystem(1280, 720, 0, std::make_unique<HeadlessPlatform>()));
    engine_->systems.push_back(new InputSys());
  }
  void TearDown() override { engine_->Shutdown(); }

  void Post(const std::string& event) {
    WindowMessage m;
    if (event == "down" || event == "up") {
      m.type = WindowMessageType::RawKey;
      m.key = kX;
      m.down = event == "down";
    } else {
      m.type = WindowMessageType::Activate;
      m.wParam = event == "focus-gained" ? 1 : 0;
    }
    WINDOW->platform->Post(m);
  }

  std::unique_ptr<Engine> engine_;
};

class InputLatch : public InputFixture, public ::testing::WithParamInterface<LatchCase> {};

TEST_P(InputLatch, FollowsTheLatchRules) {
  const LatchCase& c = GetParam();
  int index = 0;
  for (const FrameStep& step : c.frames) {
    if (!step.event.empty()) Post(step.event);
    engine_->Frame();
    EXPECT_EQ(IsKeyDown(kX), step.expectDown) << "frame " << index;
    for (size_t poll = 0; poll < step.releasedPolls.size(); ++poll)
      EXPECT_EQ(IsKeyReleased(kX), step.releasedPolls[poll]) << "frame " << index << " poll " << poll;
    ++index;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, InputLatch,
    ::testing::Values(
        // Polled every frame while held: the press shows in the frame the key-up
        // arrives (to every poll of that frame), never before or after.
        LatchCase{"PolledWhileHeld",
                  {{"down", {false}, true},
                   {"", {false}, true},
                   {"up", {true, true, true}, false},
                   {"", {false}, false}}},
        // Nobody asked while it was held: no press.
        LatchCase{"NotPolledWhileHeld",
                  {{"down", {}, true}, {"up", {false}, false}, {"", {false}, false}}},
        // One poll while held is enough to arm it.
        LatchCase{"PolledOnceWhileHeld",
                  {{"down", {false}, true}, {"", {}, true}, {"up", {true}, false}, {"", {false}, false}}},
        // Auto-repeat arrives as further key-downs and changes nothing.
        LatchCase{"AutoRepeat",
                  {{"down", {false}, true},
                   {"down", {false}, true},
                   {"down", {false}, true},
                   {"up", {true}, false},
                   {"", {false}, false}}},
        // Held while the window goes to the background: every key is released and
        // unlatched, so letting go elsewhere reports nothing.
        LatchCase{"FocusLostWhileHeld",
                  {{"down", {false}, true},
                   {"focus-lost", {false}, false},
                   {"up", {false}, false},
                   {"focus-gained", {false}, false}}}),
    [](const ::testing::TestParamInfo<LatchCase>& info) { return info.param.name; });

// A key released in a frame whose latches the window's absence keeps: the latch is only
// cleared by an Update that runs while the window is active.
TEST_F(InputFixture, ReleaseLatchSurvivesWhileInactive) {
  Post("down");
  engine_->Frame();
  EXPECT_FALSE(IsKeyReleased(kX));
  Post("up");
  engine_->Frame();
  EXPECT_TRUE(IsKeyReleased(kX));
  engine_->windowActive = false;  // as if focus went away without a reset
  engine_->Frame();
  EXPECT_TRUE(IsKeyReleased(kX));
  engine_->windowActive = true;
  engine_->Frame();
  EXPECT_FALSE(IsKeyReleased(kX));
}

TEST_F(InputFixture, OneMessagePerFrame) {
  Post("down");
  Post("up");
  engine_->Frame();
  EXPECT_TRUE(IsKeyDown(kX));
  engine_->Frame();
  EXPECT_FALSE(IsKeyDown(kX));
}

TEST_F(InputFixture, UnknownKeysStillRecordState) {
  EXPECT_FALSE(IsKeyDown(kUnlisted));
  WindowMessage m;
  m.type = WindowMessageType::RawKey;
  m.key = kUnlisted;
  m.down = true;
  WINDOW->platform->Post(m);
  engine_->Frame();
  EXPECT_TRUE(IsKeyDown(kUnlisted));
}

}  // namespace
