// The frame clock and the main-loop pass.
#include <gtest/gtest.h>

#include <memory>

#include "engine/Engine.h"
#include "engine/InputSys.h"
#include "engine/RunOptions.h"
#include "engine/WindowsSystem.h"
#include "platform/HeadlessPlatform.h"
#include "platform/Keys.h"

namespace {

// Drives an Engine by hand on a headless platform, with a clock that moves a fixed step at each
// reading, so frame times are exact. Start has to come first in a test, because it creates the
// engine and the window system that Key posts through. Posted messages take effect in the next
// Frame or LoopPass.
class FrameClock : public ::testing::Test {
 protected:
  void Start(uint32_t stepMs, uint32_t firstReading) {
    engine_ = std::make_unique<Engine>();
    engine_->clock = Clock(stepMs, firstReading);
    engine_->systems.push_back(
        new WindowsSystem(1280, 720, 0, std::make_unique<HeadlessPlatform>()));
    engine_->systems.push_back(new InputSys());
    // Takes the clock's first reading, so the first frame measures exactly one step: 5000, then
    // 5010, is 10 ms.
    engine_->lastTime = engine_->clock.TimeGetTime();
  }
  void TearDown() override {
    if (engine_) engine_->Shutdown();
  }
  void Key(uint16_t key, bool down) {
    WindowMessage m;
    m.type = WindowMessageType::RawKey;
    m.key = key;
    m.down = down;
    WINDOW->platform->Post(m);
  }
  std::unique_ptr<Engine> engine_;
};

TEST_F(FrameClock, DtIsTheMillisecondDifferenceInSeconds) {
  Start(10, 5000);
  engine_->Frame();
  EXPECT_FLOAT_EQ(engine_->dt, 0.01f);
  EXPECT_EQ(engine_->lastTime, 5010u);
}

TEST_F(FrameClock, DtStaysRightAcrossTheTimerWrap) {
  // Adding 16 passes the 32-bit limit and leaves 8; the unsigned difference 8 - 0xFFFFFFF8 is
  // still 16.
  Start(16, 0xFFFFFFF8u);  // start-up reads ...F8, the first frame reads 0x8
  engine_->Frame();
  EXPECT_FLOAT_EQ(engine_->dt, 0.016f);
  EXPECT_EQ(engine_->lastTime, 8u);
}

TEST_F(FrameClock, AltF4EndsTheLoopInTheFrameBothAreDown) {
  Start(16, 0);
  Key(keys::kAlt, true);
  EXPECT_TRUE(engine_->LoopPass());
  Key(keys::kF4, true);
  EXPECT_FALSE(engine_->LoopPass());
  // The pass that ends the loop is counted as well.
  EXPECT_EQ(engine_->frame, 2u);
}

TEST_F(FrameClock, FrameLimitEndsTheLoop) {
  Start(16, 0);
  // Set after Start, which creates the engine. The third pass runs in full and then reports the
  // end.
  engine_->options->frames = 3;
  EXPECT_TRUE(engine_->LoopPass());
  EXPECT_TRUE(engine_->LoopPass());
  EXPECT_FALSE(engine_->LoopPass());
  EXPECT_EQ(engine_->frame, 3u);
}

TEST_F(FrameClock, QuitMessageStopsTheEngine) {
  Start(16, 0);
  WindowMessage quit;
  quit.type = WindowMessageType::Quit;
  WINDOW->platform->Post(quit);
  EXPECT_FALSE(engine_->LoopPass());
  EXPECT_FALSE(engine_->running);
}

TEST_F(FrameClock, FocusLossDeactivatesAndReleasesKeys) {
  Start(16, 0);
  Key(keys::kLeft, true);
  engine_->Frame();
  ASSERT_TRUE(IsKeyDown(keys::kLeft));
  WindowMessage lost;
  lost.type = WindowMessageType::Activate;
  lost.wParam = 0;
  WINDOW->platform->Post(lost);
  engine_->Frame();
  EXPECT_FALSE(engine_->windowActive);
  // No key-up was posted, so the release comes from losing focus alone.
  EXPECT_FALSE(IsKeyDown(keys::kLeft));
  WindowMessage gained = lost;
  gained.wParam = 2;  // activated by a click counts too
  WINDOW->platform->Post(gained);
  engine_->Frame();
  EXPECT_TRUE(engine_->windowActive);
}

TEST_F(FrameClock, HeadlessFullscreenToggleOnlyFlipsTheFlag) {
  Start(16, 0);
  WINDOW->ToggleFullscreen();
  EXPECT_TRUE(WINDOW->isFullscreen);
  WINDOW->ToggleFullscreen();
  EXPECT_FALSE(WINDOW->isFullscreen);
}

}  // namespace
