// The dungeon chapter replay stopped at three moments, each a run of its own with a state
// dump: the first scene about to ask for the middle room, the second about to ask for the
// last room, and the last comic's final step before the way home. The whole run is checked
// by its sidecar (tests/replays/dungeon.expect); two runs give the same trace and dump.
#include <gtest/gtest.h>

#include <string>

#include "tests/support/Dump.h"
#include "tests/support/ReplayRun.h"

namespace {

const std::string kReplay = std::string(OSTRELS_SOURCE_DIR) + "/tests/replays/dungeon.txt";

ReplayRun Play(int frames) {
  ReplayRun run =
      PlayReplay({.replay = kReplay, .frames = frames, .start = "Dungeon_A_B", .frameMs = 16});
  EXPECT_EQ(run.result.status, 0) << run.result.err;
  return run;
}

Json::Value DumpAt(int frames) { return Play(frames).dump; }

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
  const ReplayRun first = Play(11100);
  const ReplayRun second = Play(11100);
  EXPECT_EQ(first.trace, second.trace);
  EXPECT_EQ(first.dump, second.dump);
  EXPECT_NE(first.result.out.find("switch Dungeon_Final Home_Room_End"), std::string::npos);
}

}  // namespace
