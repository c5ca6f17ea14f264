// Start-up outcomes that need no display: a window that cannot be made, and a settings
// file without a usable window size.
#include <gtest/gtest.h>

#include "tests/support/FixtureTree.h"
#include "tests/support/GameProcess.h"

namespace {

class StartUp : public ::testing::Test {
 protected:
  void SetUp() override {
    tree_.AddArchetype("a", R"({"Archetype": "A", "Name": "Thing"})");
    tree_.AddLevel("SplashScreen", {R"({"Archetype": "A", "Components": ["Transform"]})"});
  }
  FixtureTree tree_;
};

TEST_F(StartUp, NoWindowMeansExitStatusThree) {
  // No X server answers on this display: the window cannot be created, and a game with
  // no window must not linger as an invisible process.
  GameResult r = GameProcess::Run({"--root", tree_.Root(), "--frames", "5"}, "",
                                  {"DISPLAY=:4711", "SDL_VIDEODRIVER=x11"});
  EXPECT_EQ(r.status, 3) << r.err;
  EXPECT_NE(r.out.find("Windows not created!!!!"), std::string::npos) << r.out;
}

TEST_F(StartUp, AMissingWindowSizeFallsBackWithADiagnostic) {
  tree_.Write("data/config.ini", "[Setting]\nLevel_dir=data/\n");
  GameResult r = GameProcess::Run({"--root", tree_.Root(), "--headless", "--frames", "2"});
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_NE(r.out.find("using 1920 x 1080"), std::string::npos) << r.out;
}

}  // namespace
