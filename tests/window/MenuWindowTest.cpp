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
// On a failure the actual image is kept in the build directory. A missing golden is
// written when OSTRELS_WRITE_GOLDEN is set (review it before committing).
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
  const fs::path goldenDir = fs::path(OSTRELS_SOURCE_DIR) / "tests/window/golden";
  // Frame 30: the cursor shows, no footprint yet. Frame 1200: after the second flash,
  // in the dream scheme.
  const Shot shots[] = {{"menu_normal.png", "Menu", 30},
                        {"menu_dream.png", "Menu", 1200},
                        {"options.png", "OptionMenu", 30}};
  for (const Shot& shot : shots) {
    const std::string actual = tree_.Path(shot.golden);
    GameResult r = GameProcess::Run({"--root", tree_.Root(), "--start-level", shot.startLevel, "--frame-ms",
                                     "16", "--frames", std::to_string(shot.frames), "--screenshot", actual});
    ASSERT_EQ(r.status, 0) << r.err;
    const fs::path golden = goldenDir / shot.golden;
    if (!fs::exists(golden) && std::getenv("OSTRELS_WRITE_GOLDEN")) {
      fs::copy_file(actual, golden);
      continue;
    }
    int w = 0, h = 0, gw = 0, gh = 0;
    std::vector<unsigned char> got, want;
    std::string error;
    ASSERT_TRUE(PngFile::Read(actual, w, h, got, error)) << error;
    ASSERT_TRUE(PngFile::Read(golden.string(), gw, gh, want, error)) << shot.golden << ": " << error;
    ASSERT_EQ(w, gw);
    ASSERT_EQ(h, gh);
    size_t differing = 0;
    long first = -1;
    for (size_t i = 0; i < got.size(); i += 4) {
      bool same = true;
      for (size_t c = 0; c < 3; ++c) same = same && std::abs(int(got[i + c]) - int(want[i + c])) <= kTolerance;
      if (!same) {
        ++differing;
        if (first < 0) first = static_cast<long>(i / 4);
      }
    }
    const bool ok = differing <= static_cast<size_t>(kMaxDiffering * w * h);
    if (!ok) {
      const fs::path kept = fs::path(OSTRELS_BINARY).parent_path() / (std::string("actual_") + shot.golden);
      fs::copy_file(actual, kept, fs::copy_options::overwrite_existing);
      ADD_FAILURE() << shot.golden << ": " << differing << " pixels differ, the first at (" << first % w << ", "
                    << first / w << "); actual kept as " << kept << ", expected " << golden;
    }
  }
}

}  // namespace
