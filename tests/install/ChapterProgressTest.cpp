// progress.json: entering a chapter's first level saves the chapter and its records; a
// garbled save or one from another format version is one diagnostic and is ignored; the
// ending removes it; runs on the virtual clock keep none unless --config-dir.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "scripts/kit/ChapterProgress.h"
#include "tests/install/Shell.h"
#include "tests/support/Files.h"
#include "tests/support/GameProcess.h"

namespace fs = std::filesystem;

namespace {

void Write(const std::string& path, const std::string& text) { std::ofstream(path) << text; }

// Three frames of 16 ms, 48 ms on the virtual clock, are enough for the start level to be entered
// and, where it opens a chapter, saved. The caller's arguments are appended to the fixed ones, so
// a test passes only what it varies, such as --config-dir.
GameResult RunFrom(const std::string& level, const std::vector<std::string>& more) {
  std::vector<std::string> args = {"--headless", "--frame-ms", "16", "--frames", "3",
                                   "--start-level", level};
  args.insert(args.end(), more.begin(), more.end());
  return GameProcess::Run(args);
}

}  // namespace

TEST(ChapterProgressFile, ReadsWhatItWritesAndRefusesTheRestWithOneDiagnostic) {
  ChapterProgress p;
  p.level = "Hospital";
  p.chapter = ChapterProgress::ChapterOf(p.level);
  p.records["School_Data"]["clueStage"] = 2;
  // Starts false, so the assertion below holds only if Parse itself reports success.
  bool ok = false;
  std::string why;
  const ChapterProgress back = ChapterProgress::Parse(p.Text(), ok, why);
  ASSERT_TRUE(ok) << why;
  EXPECT_EQ(back.level, "Hospital");
  EXPECT_EQ(back.chapter, "Hospital");
  EXPECT_EQ(back.records["School_Data"]["clueStage"].asInt(), 2);

  const std::string dir = FreshDir("progress-load");
  ChapterProgress out;
  testing::internal::CaptureStdout();
  // No save is an ordinary state, not an error: Load answers Missing and prints nothing, unlike
  // the unusable files below.
  EXPECT_EQ(ChapterProgress::Load(dir + "/progress.json", out), ChapterProgress::Loaded::Missing);
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "");

  struct Case {
    const char* name;
    const char* text;
  };
  // Each text fails for a reason of its own: JSON cut short, a later format version, no version, a
  // level that opens no chapter, records that are a number, and a top level that is no object. The
  // last matters because jsoncpp's lookup by member name fails on an array, so the kind of the
  // value has to be tested before any member is read.
  const Case cases[] = {
      {"garbled", "{\"version\": 1, \"level\": \"Hosp"},
      {"future", "{\"version\": 2, \"level\": \"Hospital\", \"records\": {}}"},
      {"noversion", "{\"level\": \"Hospital\"}"},
      {"notentry", "{\"version\": 1, \"level\": \"School_Floor_1\"}"},
      {"records", "{\"version\": 1, \"level\": \"Hospital\", \"records\": 3}"},
      {"array", "[1]"},
  };
  for (const Case& c : cases) {
    const std::string path = dir + "/" + c.name + ".json";
    Write(path, c.text);
    testing::internal::CaptureStdout();
    EXPECT_EQ(ChapterProgress::Load(path, out), ChapterProgress::Loaded::Unusable) << c.name;
    const std::string said = testing::internal::GetCapturedStdout();
    EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << c.name << ": " << said;
    EXPECT_NE(said.find(path), std::string::npos) << said;
    // The same object goes through every row and must still have no level, so a refused file may
    // not leave half of its content behind, even where its level reads well, as in "future".
    EXPECT_EQ(out.level, "") << c.name;
  }
  fs::remove_all(dir);
}

// A null title is how ChapterOf says that a level opens no chapter, so this list also decides
// which levels save: Library_1 has a title, Library_2 has none.
TEST(ChapterProgressFile, EveryChapterEntryHasATitleAndNoOtherLevelHasOne) {
  for (const char* level : {"ClassRoom", "Hospital", "Library_1", "Home_Living_After",
                            "Courtyard_After", "Dungeon_A_B", "Home_Room_End"})
    EXPECT_NE(ChapterProgress::ChapterOf(level), nullptr) << level;
  for (const char* level : {"Menu", "Home_Room", "School_Floor_1", "Library_2", "Ending"})
    EXPECT_EQ(ChapterProgress::ChapterOf(level), nullptr) << level;
}

TEST(ChapterProgressGame, EnteringAChapterSavesItOnlyWhereTheRunKeepsFiles) {
  struct Case {
    const char* level;
    const char* chapter;
    const char* record;  // an object whose state travels in the save; "" none
  };
  // The title is not always the level's name: Courtyard_After is saved under "The last dream". An
  // empty record name skips the record check further down.
  const Case cases[] = {{"ClassRoom", "School", ""},
                        {"Library_1", "Library", "Clue"},
                        {"Courtyard_After", "The last dream", "School_Data_After"},
                        {"Dungeon_A_B", "Dungeon", "Dungeon_Data"}};
  const std::string dir = FreshDir("progress-game");
  for (const Case& c : cases) {
    // Emptied before each run, so that the save read below can only come from this level and no
    // earlier one is there to be loaded.
    fs::remove_all(dir);
    fs::create_directories(dir);
    const GameResult run = RunFrom(c.level, {"--config-dir", dir});
    ASSERT_EQ(run.status, 0) << run.out << run.err;
    const Json::Value saved = ReadJson(dir + "/progress.json");
    EXPECT_EQ(saved["version"].asInt(), ChapterProgress::kVersion) << c.level;
    EXPECT_EQ(saved["level"].asString(), c.level);
    EXPECT_EQ(saved["chapter"].asString(), c.chapter);
    EXPECT_TRUE(saved["records"].isObject());
    if (c.record[0]) {
      // The saved value is const, so jsoncpp answers a missing member with null instead of adding
      // it, and a record that was not saved fails here.
      EXPECT_TRUE(saved["records"][c.record].isObject()) << c.level;
    }
  }
  // A level inside a chapter saves nothing.
  fs::remove_all(dir);
  fs::create_directories(dir);
  ASSERT_EQ(RunFrom("School_Floor_1", {"--config-dir", dir}).status, 0);
  EXPECT_FALSE(fs::exists(dir + "/progress.json"));
  fs::remove_all(dir);
}

TEST(ChapterProgressGame, AVirtualClockRunWithoutConfigDirWritesNoSave) {
  // The data directory is pointed at an empty folder, so a save written by mistake would land
  // where the test looks and not among the player's own files. Hospital opens a chapter, so only
  // the virtual clock can be why no save appears.
  const std::string home = FreshDir("progress-home");
  const GameResult run = GameProcess::Run(
      {"--headless", "--frame-ms", "16", "--frames", "3", "--start-level", "Hospital"}, "",
      {"XDG_DATA_HOME=" + home});
  ASSERT_EQ(run.status, 0) << run.out << run.err;
  EXPECT_FALSE(fs::exists(home + "/quillmoor/progress.json"));
  fs::remove_all(home);
}

namespace {

// Plays a recorded input file from the given level for a set number of 16 ms frames. The trace it
// turns on supplies the "switch" and "reset" lines the test looks for, and dir is left as it is,
// so a save carries over from one run to the next.
GameResult Replay(const std::string& name, const char* level, int frames,
                  const std::string& dir) {
  return GameProcess::Run({"--headless", "--frame-ms", "16", "--trace", "--replay",
                           std::string(OSTRELS_SOURCE_DIR) + "/tests/replays/" + name,
                           "--frames", std::to_string(frames), "--start-level", level,
                           "--config-dir", dir});
}

}  // namespace

TEST(ChapterProgressGame, AChapterReachedInPlayIsSavedAndTheEndingRemovesTheSave) {
  const std::string dir = FreshDir("progress-play");
  // The last dream's replay walks out of the dream living room into the courtyard.
  GameResult run = Replay("last_dream.txt", "Home_Living_Somnel", 700, dir);
  ASSERT_EQ(run.status, 0) << run.out << run.err;
  // Shows that the courtyard was reached by walking there, so the save checked next was made by a
  // change of level during play.
  ASSERT_NE(run.out.find("switch Home_Living_Somnel Courtyard_After"), std::string::npos);
  EXPECT_EQ(ReadJson(dir + "/progress.json")["level"].asString(), "Courtyard_After");

  // The ending's replay: its first room is a chapter entry, its close resets to the menu.
  run = Replay("ending.txt", "Home_Room_End", 3000, dir);
  ASSERT_EQ(run.status, 0) << run.out << run.err;
  EXPECT_EQ(ReadJson(dir + "/progress.json")["level"].asString(), "Home_Room_End");
  run = Replay("ending.txt", "Home_Room_End", 3800, dir);
  ASSERT_EQ(run.status, 0) << run.out << run.err;
  ASSERT_NE(run.out.find("reset Menu"), std::string::npos);
  EXPECT_FALSE(fs::exists(dir + "/progress.json"));
  fs::remove_all(dir);
}
