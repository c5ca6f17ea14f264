// Golden screenshots of the home chapter in a real window (under Xvfb) at 640 x 360: the
// bedroom at wake-up, entered from the title scene (the haze lifting, the hero still in
// bed, the first line of dialogue "A"), the living room in the morning, and the dream
// living room. Per channel a
// difference up to kTolerance counts as equal (rasteriser rounding); at most
// kMaxDiffering of the pixels may differ beyond it (tests/support/Golden says where
// failures are kept and how goldens are rewritten).
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "tests/support/GameProcess.h"
#include "tests/support/Golden.h"
#include "tests/support/HomeTree.h"

namespace {

constexpr int kTolerance = 24;
constexpr double kMaxDiffering = 0.002;

struct Shot {
  const char* golden;
  const char* startLevel;
  const char* replay;
  int frames;
};

class HomeWindow : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no display";
  }
  HomeTree tree_;
};

TEST_F(HomeWindow, GoldenScreenshotsOfTheBedroomAtWakeUpAndOfTheLivingRoom) {
  tree_.Write("data/config.ini",
              "[Setting]\nwindowsX=640\nwindowsY=360\nfullscreen=0\nLevel_dir=data/\nvsync=0\n");
  // Start on the title scene at frame 10 switches to the bedroom at frame 13; 62 frames
  // later the haze is half gone. The living room has faded in after 90 frames; so has the
  // dream living room (handless clock, static, the cold lamp, no bedroom door), its
  // arrival line closed.
  const Shot shots[] = {{"home_wakeup.png", "Menu", "10 tap SPACE\n", 75},
                        {"home_living.png", "Home_Living", "", 90},
                        {"home_dream.png", "Home_Living_Somnel", "200 tap X 3\n", 210}};
  for (const Shot& shot : shots) {
    SCOPED_TRACE(shot.golden);
    const std::string actual = tree_.Path(shot.golden);
    tree_.Write("input.replay", shot.replay);
    GameResult r = GameProcess::Run({"--root", tree_.Root(), "--start-level", shot.startLevel, "--frame-ms",
                                     "16", "--frames", std::to_string(shot.frames), "--replay",
                                     tree_.Path("input.replay"), "--screenshot", actual});
    ASSERT_EQ(r.status, 0) << r.err;
    Golden::ExpectFile(actual, shot.golden, {kTolerance, kMaxDiffering});
  }
}

}  // namespace
