// The menu screens in a real window (under Xvfb): the options screen's full-screen
// toggle really covers the screen and comes back at (400, 100), and golden screenshots
// of the title scene in both schemes and of the options screen.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <regex>

#include "graphics/PngFile.h"
#include "tests/support/MenuTree.h"
#include "tests/support/ControlSession.h"
#include "tests/support/Desktop.h"
#include "tests/support/GameProcess.h"
#include "tests/support/Golden.h"

namespace {

namespace fs = std::filesystem;

struct Geometry {
  int x = -1, y = -1, width = -1, height = -1;
};

Geometry WindowOf(pid_t pid) {
  const std::string id = Desktop::WindowOf(pid);
  Geometry g;
  if (id.empty()) return g;
  const std::string text = Desktop::Run("xdotool getwindowgeometry " + id);
  std::smatch m;
  if (std::regex_search(text, m, std::regex("Position: (-?\\d+),(-?\\d+)"))) {
    g.x = std::stoi(m[1]);
    g.y = std::stoi(m[2]);
  }
  if (std::regex_search(text, m, std::regex("Geometry: (\\d+)x(\\d+)"))) {
    g.width = std::stoi(m[1]);
    g.height = std::stoi(m[2]);
  }
  return g;
}

Geometry Screen() {
  Geometry g;
  std::smatch m;
  const std::string text = Desktop::Run("xdotool getdisplaygeometry");
  if (std::regex_search(text, m, std::regex("(\\d+) (\\d+)"))) {
    g.x = g.y = 0;
    g.width = std::stoi(m[1]);
    g.height = std::stoi(m[2]);
  }
  return g;
}

class MenuWindow : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no display";
  }
  MenuTree tree_;
};

TEST_F(MenuWindow, TheOptionsToggleCoversTheScreenAndComesBackAt400By100) {
  ControlSession game({"--root", tree_.Root(), "--start-level", "OptionMenu", "--trace"});
  ASSERT_EQ(game.Send("step 5"), "ok 5");
  const Geometry screen = Screen();
  ASSERT_GT(screen.width, 0);
  game.Send("tap SPACE");
  game.Send("step 8");
  const Geometry full = WindowOf(game.Pid());
  EXPECT_EQ(full.x, 0);
  EXPECT_EQ(full.y, 0);
  EXPECT_EQ(full.width, screen.width);
  EXPECT_EQ(full.height, screen.height);
  const std::string dumpFull = game.Send("dump");
  EXPECT_NE(dumpFull.find("\"fullscreen\":true"), std::string::npos);
  EXPECT_NE(dumpFull.find("Windowscreen"), std::string::npos);

  game.Send("tap SPACE");
  game.Send("step 8");
  const Geometry windowed = WindowOf(game.Pid());
  EXPECT_EQ(windowed.x, 400);
  EXPECT_EQ(windowed.y, 100);
  EXPECT_EQ(windowed.width, 1280);
  EXPECT_EQ(windowed.height, 720);
  EXPECT_NE(game.Send("dump").find("\"fullscreen\":false"), std::string::npos);
  EXPECT_EQ(game.Finish(), 0);
}

// Golden screenshots at 640 x 360. Per channel a difference up to kTolerance counts as
// equal (rasteriser rounding); at most kMaxDiffering of the pixels may differ beyond it.
// (tests/support/Golden says where failures are kept and how goldens are rewritten.)
constexpr int kTolerance = 24;
constexpr double kMaxDiffering = 0.002;

struct Shot {
  const char* golden;
  const char* startLevel;
  int frames;
};

TEST_F(MenuWindow, GoldenScreenshotsOfTheTitleSceneAndTheOptions) {
  tree_.Write("data/config.ini",
              "[Setting]\nwindowsX=640\nwindowsY=360\nfullscreen=0\nLevel_dir=data/\nvsync=0\n");
  // Frame 30: the cursor shows, no footprint yet. Frame 1200: after the second flash,
  // in the dream scheme.
  const Shot shots[] = {{"menu_normal.png", "Menu", 30},
                        {"menu_dream.png", "Menu", 1200},
                        {"options.png", "OptionMenu", 30},
                        {"how_to_play.png", "HowToPlay", 30}};
  for (const Shot& shot : shots) {
    const std::string actual = tree_.Path(shot.golden);
    GameResult r = GameProcess::Run({"--root", tree_.Root(), "--start-level", shot.startLevel, "--frame-ms",
                                     "16", "--frames", std::to_string(shot.frames), "--screenshot", actual});
    ASSERT_EQ(r.status, 0) << r.err;
    Golden::ExpectFile(actual, shot.golden, {kTolerance, kMaxDiffering});
  }
}

}  // namespace

// With a chapter saved, Start asks in the quit question's box: the two answers stacked,
// the cursor before Continue.
TEST_F(MenuWindow, GoldenScreenshotOfTheContinueQuestion) {
  tree_.Write("data/config.ini",
              "[Setting]\nwindowsX=640\nwindowsY=360\nfullscreen=0\nLevel_dir=data/\nvsync=0\n");
  tree_.Write("saves/progress.json",
              "{\"version\": 1, \"level\": \"Courtyard_After\", \"chapter\": \"The last dream\"}\n");
  tree_.Write("start.txt", "20 tap SPACE 3\n");
  const std::string actual = tree_.Path("menu_continue.png");
  GameResult r = GameProcess::Run({"--root", tree_.Root(), "--start-level", "Menu", "--frame-ms", "16",
                                   "--frames", "40", "--replay", tree_.Path("start.txt"), "--config-dir",
                                   tree_.Path("saves"), "--screenshot", actual});
  ASSERT_EQ(r.status, 0) << r.err;
  Golden::ExpectFile(actual, "menu_continue.png", {kTolerance, kMaxDiffering});
}
