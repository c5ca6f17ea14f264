// The library chapter replay stopped at four moments, each a run of its own with a state
// dump: reading before the dream, the key held in the basement, every key puzzle solved,
// and the fourth pull in the dream stacks. The whole run is checked by its sidecar
// (tests/replays/library.expect); two runs give the same trace.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "tests/support/Dump.h"
#include "tests/support/GameProcess.h"

namespace {

const std::string kReplay = std::string(OSTRELS_SOURCE_DIR) + "/tests/replays/library.txt";

Json::Value DumpAt(int frames) {
  const std::string path = testing::TempDir() + "library_" + std::to_string(frames) + ".json";
  const GameResult r = GameProcess::Run({"--headless", "--frame-ms", "16", "--start-level", "Library_1", "--replay",
                                          kReplay, "--frames", std::to_string(frames), "--dump", path});
  EXPECT_EQ(r.status, 0);
  Json::Value d = dump::Read(path);
  std::remove(path.c_str());
  return d;
}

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
  const std::vector<std::string> args = {"--headless", "--frame-ms", "16", "--trace", "--start-level", "Library_1",
                                         "--replay", kReplay, "--frames", "20200"};
  const GameResult a = GameProcess::Run(args);
  const GameResult b = GameProcess::Run(args);
  EXPECT_EQ(a.TraceLines(), b.TraceLines());
  EXPECT_NE(a.out.find("switch Library_1_After Home_Living_After"), std::string::npos);
}

}  // namespace
