// The chapter replay (tests/replays/last_dream.txt, checked in order by its sidecar) run
// again here: twice to the same trace, and once stopped on the stairs, where the dump is
// in the courtyard whichever way the stairs lead.
#include <gtest/gtest.h>

#include <string>

#include "tests/support/Dump.h"
#include "tests/support/ReplayRun.h"

namespace {

ReplayOptions Options(long frames) {
  ReplayOptions options;
  options.root = OSTRELS_SOURCE_DIR;
  options.replay = std::string(OSTRELS_SOURCE_DIR) + "/tests/replays/last_dream.txt";
  options.frames = frames;
  options.start = "Home_Living_Somnel";
  options.frameMs = 16;
  options.dump = ::testing::TempDir() + "last_dream_" + std::to_string(frames) + ".json";
  return options;
}

TEST(LastDreamReplay, TwoRunsGiveTheSameTrace) {
  const ReplayRun first = PlayReplay(Options(12000));
  const ReplayRun second = PlayReplay(Options(12000));
  ASSERT_EQ(first.result.status, 0);
  EXPECT_EQ(first.dump["level"].asString(), "Dungeon_A_B");
  EXPECT_EQ(first.trace, second.trace);
}

// Frame 11700: after the second scene, on the way down the stairs.
TEST(LastDreamReplay, OnTheStairsTheRecordIsCompleteAndTheCageOpen) {
  const ReplayRun run = PlayReplay(Options(11700));
  ASSERT_EQ(run.result.status, 0) << run.result.err;
  const Json::Value& d = run.dump;
  EXPECT_EQ(d["level"].asString(), "Courtyard_After");
  for (const char* flag : {"breakerTried", "darkClassroomSeen", "laptop1Unplugged", "laptop2Unplugged", "itemTaken"})
    EXPECT_TRUE(dump::Field(d, "School_Data_After", flag).asBool()) << flag;
  EXPECT_EQ(dump::Component(d, "Fountain_Event", "SpriteRenderer")["name"].asString(), "CageWOLock");
  EXPECT_FALSE(dump::Component(d, "Fountain_Event", "RigidBody")["active"].asBool());
  EXPECT_FALSE(dump::Component(d, "Fountain_Event", "BoxCollider")["active"].asBool());
  EXPECT_FALSE(dump::Component(d, "Stairs_", "RigidBody")["active"].asBool());
  EXPECT_FALSE(dump::Component(d, "Stairs", "BoxCollider")["active"].asBool());
  EXPECT_FALSE(dump::Component(d, "Clue", "SpriteRenderer")["visible"].asBool());
  EXPECT_EQ(d["systems"]["sound"]["music"].asString(), "FinalSomnel.wav");
}

}  // namespace
