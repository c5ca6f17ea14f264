// Golden screenshots of the hospital in a real window (under Xvfb) at 640 x 360: the room
// while Corwin's first line shows under the caption, and the title screen with both
// paragraphs typed. Tolerances as in the home goldens (tests/support/Golden).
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
  const char* replay;
  int frames;
};

class HospitalWindow : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no display";
  }
  HomeTree tree_;
};

TEST_F(HospitalWindow, GoldenScreenshotsOfTheRoomUnderTheCaptionAndOfTheTitleScreen) {
  tree_.Write("data/config.ini",
              "[Setting]\nwindowsX=640\nwindowsY=360\nfullscreen=0\nLevel_dir=data/\nvsync=0\n");
  // The cover has faded in after 120 frames; the four lines read, the paragraphs are typed
  // by frame 1000 and the fade out begins after 1460.
  const Shot shots[] = {
      {"hospital_room.png", "Hospital", "", 120},
      {"hospital_title.png", "Hospital", "100 tap X 3\n200 tap X 3\n300 tap X 3\n400 tap X 3\n", 1400}};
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
