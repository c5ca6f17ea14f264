// The replay, trace, dump and control interfaces of the game binary.
#include <gtest/gtest.h>
#include <json/reader.h>

#include <fstream>
#include <sstream>

#include "tests/support/Dump.h"
#include "tests/support/Files.h"
#include "tests/support/FixtureTree.h"
#include "tests/support/GameProcess.h"

namespace {

// Three levels reachable with the jump keys.
class Replay : public ::testing::Test {
 protected:
  void SetUp() override {
    const char* thing = R"({"Archetype": "A", "Name": "Thing", "Components": ["Transform"]})";
    tree_.AddArchetype("a", R"({"Archetype": "A", "Name": "Thing"})");
    for (const char* level : {"SplashScreen", "ClassRoom", "Library_1"}) tree_.AddLevel(level, {thing});
  }
  // Each call reuses input.replay and dump.json, so after two runs only the later run's dump is
  // left; a test must read a dump before it starts another run.
  GameResult Run(const std::string& replay, std::vector<std::string> extra = {}) {
    tree_.Write("input.replay", replay);
    std::vector<std::string> args = {"--root", tree_.Root(), "--headless", "--trace",
                                     "--replay", tree_.Path("input.replay"),
                                     "--dump", tree_.Path("dump.json")};
    args.insert(args.end(), extra.begin(), extra.end());
    return GameProcess::Run(args);
  }
  FixtureTree tree_;
};

TEST_F(Replay, JumpKeysGiveTheExpectedTraceEveryTime) {
  const std::string replay = "0 tap F1\n10 tap 0x71 2\n20 quit\n";
  GameResult first = Run(replay);
  ASSERT_EQ(first.status, 0) << first.err;
  // A tap without a length holds its key for 3 frames: F1 goes down in 0 and up in 3, and the jump
  // follows in 4. The tap of 0x71 has length 2: down in 10, up in 12, jump in 13. Each jump loads
  // its level twice, once for the switch and once for the reset behind it.
  const std::vector<std::string> expected = {
      "trace 0 level-load SplashScreen",
      "trace 0 level-start SplashScreen",
      "trace 0 key 0x70 down",
      "trace 3 key 0x70 up",
      "trace 4 level-end SplashScreen",
      "trace 4 switch SplashScreen ClassRoom",
      "trace 4 level-load ClassRoom",
      "trace 4 level-start ClassRoom",
      "trace 4 reset ClassRoom",
      "trace 4 level-load ClassRoom",
      "trace 4 level-start ClassRoom",
      "trace 10 key 0x71 down",
      "trace 12 key 0x71 up",
      "trace 13 level-end ClassRoom",
      "trace 13 switch ClassRoom Library_1",
      "trace 13 level-load Library_1",
      "trace 13 level-start Library_1",
      "trace 13 reset Library_1",
      "trace 13 level-load Library_1",
      "trace 13 level-start Library_1",
      "trace 20 quit",
  };
  EXPECT_EQ(first.TraceLines(), expected);
  GameResult second = Run(replay);
  EXPECT_EQ(second.out, first.out);
  Json::Value dump = dump::Read(tree_.Path("dump.json"));
  // Frames count from 0 and the quit frame is completed, so a quit in frame 20 leaves the counter
  // at 21.
  EXPECT_EQ(dump["frame"].asInt(), 21);
  EXPECT_EQ(dump["level"].asString(), "Library_1");
  // The last switch came from ClassRoom, but the reset that follows it leaves no previous level.
  EXPECT_EQ(dump["previous"].asString(), "");
}

TEST_F(Replay, ARecordingReplaysToTheSameTrace) {
  GameResult original = Run("0 tap F1\n3 down LEFT\n5 focus-lost\n6 up LEFT\n7 focus-gained\n9 quit\n",
                            {"--record", tree_.Path("recorded.replay")});
  ASSERT_EQ(original.status, 0) << original.err;
  // The recording is read before Run overwrites input.replay. LEFT goes up in frame 6, between
  // losing and regaining focus, so the recording has to keep the focus changes and the key in
  // their order.
  GameResult replayed = Run(ReadFile(tree_.Path("recorded.replay")));
  EXPECT_EQ(replayed.TraceLines(), original.TraceLines());
}

TEST_F(Replay, QuitEndsAfterItsFrame) {
  GameResult r = Run("10 quit\n");
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(dump::Read(tree_.Path("dump.json"))["frame"].asInt(), 11);
}

TEST_F(Replay, FramesLimitAndAltF4) {
  GameResult limited = Run("", {"--frames", "7"});
  EXPECT_EQ(limited.status, 0);
  EXPECT_EQ(dump::Read(tree_.Path("dump.json"))["frame"].asInt(), 7);
  // Alt goes down in frame 0 and F4 in frame 1: the loop ends in frame 1, before F4 is
  // ever let go (so no jump).
  GameResult altF4 = Run("0 down ALT\n1 tap F4\n", {"--frames", "100"});
  EXPECT_EQ(altF4.status, 0);
  Json::Value dump = dump::Read(tree_.Path("dump.json"));
  EXPECT_EQ(dump["frame"].asInt(), 2);
  EXPECT_EQ(dump["level"].asString(), "SplashScreen");
}

TEST_F(Replay, ABadReplayFileIsAUsageError) {
  GameResult r = Run("0 dance X\n");
  // Status 2 sets a bad replay file apart from bad level data, which ends a run with 1.
  EXPECT_EQ(r.status, 2);
  EXPECT_NE(r.err.find("input.replay:1"), std::string::npos) << r.err;
}

TEST_F(Replay, ControlSessionAnswersEachCommand) {
  // The commands go in on standard input. The number after "ok" is the count of frames run, so
  // queueing a key leaves it alone: 2 after the first step and the tap, 6 after "step 4" and both
  // key-downs. ALT then arrives in frame 6 and F4 in frame 7, which ends the game at 8, before
  // "step 5" could reach 11 and answer.
  GameResult r = GameProcess::Run({"--root", tree_.Root(), "--headless", "--control", "--trace"},
                                  "step 2\ntap F1 2\ndump\nwiggle\nstep 4\ndown ALT\ndown F4\nstep 5\n");
  EXPECT_EQ(r.status, 0) << r.err;
  std::vector<std::string> answers;
  std::istringstream in(r.out);
  std::string line;
  // Trace lines share this output and are dropped here; a dump is cut down to its frame number.
  while (std::getline(in, line))
    if (line.rfind("ok ", 0) == 0 || line.rfind("end ", 0) == 0 || line.rfind("error ", 0) == 0)
      answers.push_back(line);
    else if (line.rfind("{", 0) == 0)
      answers.push_back("dump frame " + std::to_string(dump::Parse(line)["frame"].asInt()));
  EXPECT_EQ(answers, (std::vector<std::string>{"ok 2", "ok 2", "dump frame 2",
                                                "error unknown command 'wiggle'", "ok 6", "ok 6",
                                                "ok 6", "end 8 0"}));
  // The tap queued at frame 2 was released two frames later and jumped.
  EXPECT_NE(r.out.find("trace 4 key 0x70 up"), std::string::npos);
  EXPECT_NE(r.out.find("trace 5 switch SplashScreen ClassRoom"), std::string::npos);
}

TEST_F(Replay, ControlEndOfInputActsAsQuit) {
  GameResult r = GameProcess::Run({"--root", tree_.Root(), "--headless", "--control",
                                   "--dump", tree_.Path("dump.json")}, "step 3\n");
  EXPECT_EQ(r.status, 0);
  // No frame runs after the input ends, and the dump is still written.
  EXPECT_EQ(dump::Read(tree_.Path("dump.json"))["frame"].asInt(), 3);
}

// Needs no fixture tree: the root is the source directory, so the level loaded is the game's own.
TEST(GameData, SplashScreenStartsAndRunsHeadless) {
  GameResult r = GameProcess::Run({"--root", OSTRELS_SOURCE_DIR, "--headless", "--frames", "120",
                                   "--trace"});
  EXPECT_EQ(r.status, 0) << r.err;
  ASSERT_FALSE(r.TraceLines().empty());
  EXPECT_EQ(r.TraceLines()[0], "trace 0 level-load SplashScreen");
}

}  // namespace
