// The library chapter replay stopped at four moments, each a run of its own with a state
// dump: reading before the dream, the key held in the basement, every key puzzle solved,
// and the fourth pull in the dream stacks. The whole run is checked by its sidecar
// (tests/replays/library.expect); two runs give the same trace.
#include <gtest/gtest.h>

#include <string>

#include "tests/support/Dump.h"
#include "tests/support/ReplayRun.h"

namespace {

const std::string kReplay = std::string(OSTRELS_SOURCE_DIR) + "/tests/replays/library.txt";

ReplayRun Play(int frames) {
  ReplayRun run =
      PlayReplay({.replay = kReplay, .frames = frames, .start = "Library_1", .frameMs = 16});
  EXPECT_EQ(run.result.status, 0) << run.result.err;
  return run;
}

Json::Value DumpAt(int frames) { return Play(frames).dump; }

struct Moment {
  int frames;
  const char* level;
  const char* object;
  const char* field;
  int value;
};

class LibraryReplay : public ::testing::TestWithParam<Moment> {};

TEST_P(LibraryReplay, TheChaptersStateAtAMomentOfTheReplay) {
  const Moment& m = GetParam();
  const Json::Value d = DumpAt(m.frames);
  EXPECT_EQ(d["level"].asString(), m.level);
  EXPECT_EQ(dump::Field(d, m.object, m.field).asInt(), m.value) << m.object << " " << m.field;
}

INSTANTIATE_TEST_SUITE_P(
    Moments, LibraryReplay,
    ::testing::Values(Moment{2700, "Library_2", "Lib_Data", "progress", 3},
                      Moment{6490, "Library_basement", "Lib_Data", "hasKey", 1},
                      Moment{11800, "Library_2_Somnel", "LevelManager", "state", 3},
                      Moment{15130, "Library_3_Somnel", "Lib_Puzzal_Manager", "pulls", 4}));

TEST(LibraryReplayTrace, TwoRunsGiveTheSameTrace) {
  const ReplayRun a = Play(20200);
  const ReplayRun b = Play(20200);
  EXPECT_EQ(a.trace, b.trace);
  EXPECT_NE(a.result.out.find("switch Library_1_After Home_Living_After"), std::string::npos);
}

}  // namespace
