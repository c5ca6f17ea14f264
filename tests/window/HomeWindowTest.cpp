// Golden screenshots of the home chapter in a real window (under Xvfb) at 640 x 360: the
// bedroom at wake-up, entered from the title scene (the haze lifting, the hero still in
// bed, the first line of dialogue "A"), and the living room in the morning. Per channel a
// difference up to kTolerance counts as equal (rasteriser rounding); at most
// kMaxDiffering of the pixels may differ beyond it. On a failure the actual image is kept
// in the build directory. A missing golden is written when OSTRELS_WRITE_GOLDEN is set
// (review it before committing).
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "graphics/PngFile.h"
#include "tests/support/GameProcess.h"
#include "tests/support/HomeTree.h"

namespace {

namespace fs = std::filesystem;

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
  const fs::path goldenDir = fs::path(OSTRELS_SOURCE_DIR) / "tests/window/golden";
  // Start on the title scene at frame 10 switches to the bedroom at frame 13; 62 frames
  // later the haze is half gone. The living room has faded in after 90 frames.
  const Shot shots[] = {{"home_wakeup.png", "Menu", "10 tap SPACE\n", 75},
                        {"home_living.png", "Home_Living", "", 90}};
  for (const Shot& shot : shots) {
    SCOPED_TRACE(shot.golden);
    const std::string actual = tree_.Path(shot.golden);
    tree_.Write("input.replay", shot.replay);
    GameResult r = GameProcess::Run({"--root", tree_.Root(), "--start-level", shot.startLevel, "--frame-ms",
                                     "16", "--frames", std::to_string(shot.frames), "--replay",
                                     tree_.Path("input.replay"), "--screenshot", actual});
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
    ASSERT_TRUE(PngFile::Read(golden.string(), gw, gh, want, error)) << error;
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
    if (differing > static_cast<size_t>(kMaxDiffering * w * h)) {
      const fs::path kept = fs::path(OSTRELS_BINARY).parent_path() / (std::string("actual_") + shot.golden);
      fs::copy_file(actual, kept, fs::copy_options::overwrite_existing);
      ADD_FAILURE() << differing << " pixels differ, the first at (" << first % w << ", " << first / w
                    << "); actual kept as " << kept << ", expected " << golden;
    }
  }
}

}  // namespace
