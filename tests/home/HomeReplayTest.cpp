// The morning replay run on past the front door, which its sidecar cannot say (the sidecar's
// run stops before the switch, so that its dump is the home's): the classroom's register
// plays at once, and the dump is the classroom's.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/Dump.h"
#include "tests/support/GameProcess.h"
#include "tests/support/TraceLines.h"

namespace {

TEST(HomeReplay, TheMorningFromTheSplashScreenIntoTheClassroom) {
  const std::string dump = ::testing::TempDir() + "home_morning_classroom.json";
  const GameResult run = GameProcess::Run(
      {"--root", OSTRELS_SOURCE_DIR, "--headless", "--frame-ms", "16", "--trace", "--replay",
       std::string(OSTRELS_SOURCE_DIR) + "/tests/replays/home_morning.txt", "--frames", "3000", "--dump", dump});
  ASSERT_EQ(run.status, 0) << run.err;
  const std::vector<std::string> lines = run.TraceLines();
  ExpectInOrder(lines, {"switch Home_Living ClassRoom", "scene start ClassRoom", "music Awake.wav",
                        "dialogue 3 Scene1", "music School Ambience.wav", "scene end ClassRoom", "dialogue 0 A"});
  EXPECT_TRUE(Matching(lines, "request-dropped").empty());
  // Arriving by a door skips no physics pass: the register starts on the first one.
  const std::vector<std::string> arrival = Matching(lines, "switch Home_Living ClassRoom");
  const std::vector<std::string> start = Matching(lines, "scene start ClassRoom");
  ASSERT_EQ(arrival.size(), 1u);
  ASSERT_EQ(start.size(), 1u);
  EXPECT_EQ(TraceFrame(start[0]), TraceFrame(arrival[0]) + 1);
  EXPECT_EQ(Matching(lines, " music ").size(), 4u) << "the menu's, the home's, the register's, the school's";

  const Json::Value d = dump::Read(dump);
  EXPECT_EQ(d["level"].asString(), "ClassRoom");
  EXPECT_EQ(d["previous"].asString(), "Home_Living");
  EXPECT_FALSE(dump::Field(d, "CinematicTrigger", "running").asBool());
  EXPECT_TRUE(dump::Field(d, "Player", "controllable").asBool());
  EXPECT_EQ(d["systems"]["sound"]["music"].asString(), "School Ambience.wav");
}

}  // namespace
