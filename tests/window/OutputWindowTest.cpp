// A screenshot that cannot be written: status 4 and one message naming the path, and
// whatever was at the path is still there (the PNG writer once removed its target).
#include <gtest/gtest.h>
#include <sys/stat.h>

#include "tests/support/FixtureTree.h"
#include "tests/support/GameProcess.h"

namespace {

TEST(ScreenshotWindow, AFailedWriteSaysSoAndRemovesNothing) {
  FixtureTree tree;
  tree.AddLevel("SplashScreen", {R"({"Archetype": "A", "Name": "Thing", "Components": ["Transform"]})"});
  tree.Write("shot/kept.txt", "kept\n");
  for (const std::string& target : {std::string("/dev/full"), tree.Path("shot"), tree.Path("no/a.png")}) {
    GameResult r = GameProcess::Run({"--root", tree.Root(), "--frames", "3", "--screenshot", target});
    EXPECT_EQ(r.status, 4) << target << r.err;
    EXPECT_NE(r.err.find("cannot write the screenshot to " + target), std::string::npos) << r.err;
  }
  struct stat st {};
  ASSERT_EQ(stat("/dev/full", &st), 0);
  EXPECT_TRUE(S_ISCHR(st.st_mode));
  EXPECT_EQ(stat(tree.Path("shot/kept.txt").c_str(), &st), 0);

  GameResult ok = GameProcess::Run({"--root", tree.Root(), "--frames", "3", "--screenshot", tree.Path("a.png")});
  EXPECT_EQ(ok.status, 0) << ok.err;
  EXPECT_EQ(stat(tree.Path("a.png").c_str(), &st), 0);
}

}  // namespace
