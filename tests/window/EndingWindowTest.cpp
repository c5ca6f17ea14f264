// Golden screenshots of the ending in a real window (under Xvfb) at 640 x 360: the bedroom
// weeks later while "scene 0" shows (the bars in, the leaflets on the bed, the hero in his
// pyjamas), the last dream while the clone says goodbye, and the closing screen with its
// four lines typed under the heading. Tolerances as in the home goldens.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "tests/support/GameProcess.h"
#include "tests/support/Golden.h"
#include "tests/support/HomeTree.h"

namespace {

constexpr int kTolerance = 24;
constexpr double kMaxDiffering = 0.002;

struct Shot {
  const char* golden;
  const char* startLevel;
  int frames;
};

class EndingWindow : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no display";
  }
  HomeTree tree_;
};

TEST_F(EndingWindow, GoldenScreenshotsOfTheBedroomTheLastDreamAndTheClosingScreen) {
  tree_.Write("data/config.ini",
              "[Setting]\nwindowsX=640\nwindowsY=360\nfullscreen=0\nLevel_dir=data/\nvsync=0\n");
  // The caption fades by frame 380 and "scene 0" is typed by 690; the eyes open, the bars
  // come in and "scene 3" is typed by 360; the closing screen's lines are all typed by 640
  // and the title comes after 790.
  const Shot shots[] = {{"ending_bedroom.png", "Home_Room_End", 695},
                        {"ending_dream.png", "Home_Living_Somnel_End", 360},
                        {"ending_card.png", "Ending", 700}};
  for (const Shot& shot : shots) {
    SCOPED_TRACE(shot.golden);
    const std::string actual = tree_.Path(shot.golden);
    GameResult r = GameProcess::Run({"--root", tree_.Root(), "--start-level", shot.startLevel, "--frame-ms",
                                     "16", "--frames", std::to_string(shot.frames), "--screenshot", actual});
    ASSERT_EQ(r.status, 0) << r.err;
    Golden::ExpectFile(actual, shot.golden, {kTolerance, kMaxDiffering});
  }
}

}  // namespace
