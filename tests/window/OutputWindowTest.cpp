// A screenshot that cannot be written: status 4 and one message naming the path, and
// whatever was at the path is still there (the PNG writer once removed its target).
// Relative output paths name files where the run started, not in the data tree the game
// enters (by --root or by its search): the shots, the screenshot, the dump, the record.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>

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

TEST(ScreenshotWindow, RelativeOutputPathsNameFilesWhereTheRunStarted) {
  namespace fs = std::filesystem;
  FixtureTree tree;
  tree.AddLevel("SplashScreen", {R"({"Archetype": "A", "Name": "Thing", "Components": ["Transform"]})"});
  const std::vector<std::string> outputs = {"shot.png", "last.png", "dump.json", "input.txt"};
  struct Case {
    const char* how;
    std::string root;  // empty: the game searches (it finds the source tree above its binary)
  };
  for (const Case& c : {Case{"--root", tree.Root()}, Case{"search", ""}}) {
    SCOPED_TRACE(c.how);
    const fs::path start = fs::path(testing::TempDir()) / ("outputs-" + std::to_string(getpid()));
    fs::remove_all(start);
    fs::create_directories(start / "out");
    std::vector<std::string> args = {"--frames", "3", "--shot", "2", "out/shot.png", "--screenshot",
                                     "out/last.png", "--dump", "out/dump.json", "--record", "out/input.txt"};
    if (!c.root.empty()) args.insert(args.begin(), {"--root", c.root});
    const GameResult r = GameProcess::RunIn(start.string(), args);
    EXPECT_EQ(r.status, 0) << r.err;
    const fs::path entered = c.root.empty() ? fs::path(OSTRELS_SOURCE_DIR) : fs::path(c.root);
    for (const std::string& name : outputs) {
      EXPECT_TRUE(fs::is_regular_file(start / "out" / name)) << name;
      EXPECT_FALSE(fs::exists(entered / "out" / name)) << name << " landed in the data tree";
    }
    fs::remove_all(start);
  }
}

}  // namespace
