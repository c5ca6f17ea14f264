// The dungeon chapter replay stopped at three moments, each a run of its own with a state
// dump: the first scene about to ask for the middle room, the second about to ask for the
// last room, and the last comic's final step before the way home. The whole run is checked
// by its sidecar (tests/replays/dungeon.expect); two runs give the same trace and dump.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "tests/support/Dump.h"
#include "tests/support/GameProcess.h"

namespace {

const std::string kReplay = std::string(OSTRELS_SOURCE_DIR) + "/tests/replays/dungeon.txt";

std::vector<std::string> Args(int frames, const std::string& dumpPath) {
  return {"--headless", "--frame-ms", "16", "--trace", "--start-level", "Dungeon_A_B", "--replay", kReplay,
          "--frames", std::to_string(frames), "--dump", dumpPath};
}

Json::Value DumpAt(int frames) {
  const std::string path = testing::TempDir() + "dungeon_" + std::to_string(frames) + ".json";
  const GameResult r = GameProcess::Run(Args(frames, path));
  EXPECT_EQ(r.status, 0);
  Json::Value d = dump::Read(path);
  std::remove(path.c_str());
  return d;
}

struct Moment {
  int frames;
  const char* level;
  int progress;
  const char* icon;
};

class DungeonReplay : public ::testing::TestWithParam<Moment> {};

TEST_P(DungeonReplay, TheChaptersStateAtAMomentOfTheReplay) {
  const Moment& m = GetParam();
  const Json::Value d = DumpAt(m.frames);
  EXPECT_EQ(d["level"].asString(), m.level);
  EXPECT_EQ(dump::Field(d, "Dungeon_Data", "progress").asInt(), m.progress);
  EXPECT_EQ(dump::Component(d, "Clue", "SpriteRenderer")["name"].asString(), m.icon);
  // The pursuer's fade never leaves its range.
  if (dump::Count(d, "Boss") == 1) {
    EXPECT_LE(dump::Component(d, "Boss", "SpriteRenderer")["color"]["A"].asFloat(), 255.0f);
  }
}

INSTANTIATE_TEST_SUITE_P(Moments, DungeonReplay,
                         ::testing::Values(Moment{4960, "Dungeon_A_B", 1, "LeftClue"},
                                           Moment{8270, "Dungeon_D", 3, "FinalClue"},
                                           Moment{10960, "Dungeon_Final", 3, "FinalClue"}));

TEST(DungeonReplayEnd, TheComicKeepsTheHeroOutOfPlayToItsLastStep) {
  const Json::Value d = DumpAt(10960);
  EXPECT_TRUE(dump::Field(d, "Lever_Event", "used").asBool());
  EXPECT_FALSE(dump::Field(d, "Player", "controllable").asBool());
  EXPECT_EQ(dump::Field(d, "BGcomic", "comicStep").asInt(), 6);
  EXPECT_FALSE(dump::Field(d, "Dungeon_Hint", "hintActive").asBool());
}

TEST(DungeonReplayTrace, TwoRunsGiveTheSameTraceAndDump) {
  const std::string a = testing::TempDir() + "dungeon_a.json";
  const std::string b = testing::TempDir() + "dungeon_b.json";
  const GameResult first = GameProcess::Run(Args(11100, a));
  const GameResult second = GameProcess::Run(Args(11100, b));
  EXPECT_EQ(first.TraceLines(), second.TraceLines());
  EXPECT_EQ(dump::Read(a), dump::Read(b));
  EXPECT_NE(first.out.find("switch Dungeon_Final Home_Room_End"), std::string::npos);
  std::remove(a.c_str());
  std::remove(b.c_str());
}

}  // namespace
