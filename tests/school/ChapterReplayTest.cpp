// What the chapter replay's sidecar cannot say: the record in the courtyard while the white
// flash runs, from a run stopped just before the flash asks for the hospital (so it holds
// whether or not that level exists).
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "tests/support/Dump.h"
#include "tests/support/Files.h"
#include "tests/support/GameProcess.h"

namespace {

const std::string kReplays = std::string(OSTRELS_SOURCE_DIR) + "/tests/replays/";

// The frame of the sidecar's expected trace line ending in fragment (-1 if none).
int FrameOf(const std::string& fragment) {
  for (const std::string& line : ReadLines(kReplays + "school_first_visit.expect")) {
    std::istringstream words(line);
    std::string kind, rest;
    int frame = -1;
    words >> kind >> frame;
    std::getline(words, rest);
    if (kind == "trace" && rest == " " + fragment) return frame;
  }
  return -1;
}

TEST(SchoolChapterReplay, TheCourtyardFlashFindsTheNoteInSlotZeroAndClueStageTwo) {
  const std::string dump = ::testing::TempDir() + "school_courtyard_flash.json";
  const std::string replay = kReplays + "school_first_visit.txt";
  // Halfway between the courtyard's trigger and the request that follows the flash.
  const int fired = FrameOf("cutscene start Courtyard"), asked = FrameOf("switch Courtyard Hospital");
  ASSERT_GT(fired, 0);
  ASSERT_GT(asked, fired);
  const std::string frames = std::to_string((fired + asked) / 2);
  const GameResult run = GameProcess::Run({"--root", OSTRELS_SOURCE_DIR, "--headless", "--frame-ms", "16", "--start-level", "ClassRoom",
                                           "--replay", replay, "--frames", frames, "--dump", dump});
  ASSERT_EQ(run.status, 0) << run.err;
  const Json::Value d = dump::Read(dump);
  EXPECT_EQ(d["level"].asString(), "Courtyard");
  EXPECT_TRUE(dump::Field(d, "Courtyard_trigger", "started").asBool());
  EXPECT_EQ(dump::Field(d, "School_Data", "clueStage").asInt(), 2);
  EXPECT_TRUE(dump::Field(d, "School_Data", "itemTaken").asBool());
  EXPECT_EQ(dump::Field(d, "Clue", "picture").asString(), "clue_school_puzzle");
  EXPECT_EQ(dump::Field(d, "Clue", "slot").asInt(), 0);
}

}  // namespace
