// Continuing a saved chapter from the title. For every chapter's first level, the whole
// game played up to it leaves a save; a new run that answers Continue on the title plays
// on exactly as the whole game did from there: the same trace to the end of the game,
// shifted by whole 25-frame periods (the 16 ms frames and the 1/60 s steps meet again
// every 25 frames, so the inputs land on the same steps). New game and Escape leave the
// save alone; a bad save is reported once and Start plays as with none.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "scripts/kit/ChapterProgress.h"
#include "tests/install/Shell.h"
#include "tests/support/Dump.h"
#include "tests/support/Files.h"
#include "tests/support/GameProcess.h"

namespace fs = std::filesystem;

namespace {

constexpr int kPhase = 25;
constexpr int kWholeFrames = 62300;  // whole_game.expect's run
const std::string kWholeGame = std::string(OSTRELS_SOURCE_DIR) + "/tests/replays/whole_game.txt";

// The splash left with Space, then Start on the title at 300: the question, when a
// chapter is saved.
const char* const kToTheQuestion = "250 tap SPACE 3\n300 tap SPACE 3\n";
constexpr int kQuestionFrame = 303;

struct Line {
  long frame;
  std::string event;
};

Line Split(const std::string& traceLine) {
  std::istringstream in(traceLine.substr(6));  // after "trace "
  Line l{0, ""};
  in >> l.frame;
  std::getline(in >> std::ws, l.event);
  return l;
}

std::vector<Line> Lines(const GameResult& run) {
  std::vector<Line> lines;
  for (const std::string& t : run.TraceLines()) lines.push_back(Split(t));
  return lines;
}

// The index of the first line with event exactly event, at or after from; -1 for none.
long Find(const std::vector<Line>& lines, const std::string& event, size_t from = 0) {
  for (size_t i = from; i < lines.size(); ++i)
    if (lines[i].event == event) return static_cast<long>(i);
  return -1;
}

GameResult Play(const std::string& replay, long frames, const std::string& configDir,
                const std::string& dump = "") {
  std::vector<std::string> args = {"--headless", "--frame-ms", "16", "--trace", "--replay", replay,
                                   "--frames", std::to_string(frames), "--config-dir", configDir};
  if (!dump.empty()) args.insert(args.end(), {"--dump", dump});
  return GameProcess::Run(args);
}

// The first object whose dump differs between two dumps of one room, or "".
std::string FirstDifference(const Json::Value& a, const Json::Value& b) {
  const Json::Value& ours = a["objects"];
  const Json::Value& theirs = b["objects"];
  if (ours.size() != theirs.size()) return "the number of objects";
  for (Json::ArrayIndex i = 0; i < ours.size(); ++i)
    if (ours[i] != theirs[i]) return ours[i]["name"].asString();
  if (a["systems"]["sound"] != b["systems"]["sound"]) return "the sound";
  return "";
}

// The whole game's input lines after frame, moved by shift frames.
std::string InputsAfter(long frame, long shift) {
  std::ifstream in(kWholeGame);
  std::string line, out;
  while (std::getline(in, line)) {
    if (line.empty() || line[0] == '#') continue;
    std::istringstream words(line);
    long at = 0;
    std::string rest;
    words >> at;
    std::getline(words, rest);
    if (at > frame) out += std::to_string(at + shift) + rest + "\n";
  }
  return out;
}

std::string WriteReplay(const std::string& dir, const std::string& text) {
  const std::string path = dir + "/replay.txt";
  std::ofstream(path) << text;
  return path;
}

struct Entry {
  const char* level;
  const char* chapter;
};
const Entry kEntries[] = {
    {"ClassRoom", "School"},
    {"Hospital", "Hospital"},
    {"Library_1", "Library"},
    {"Home_Living_After", "Home, evening"},
    {"Courtyard_After", "The last dream"},
    {"Dungeon_A_B", "Dungeon"},
    {"Home_Room_End", "Ending"},
};

class ChapterContinue : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    const std::string dir = FreshDir("continue-whole");
    whole_ = new std::vector<Line>(Lines(Play(kWholeGame, kWholeFrames, dir)));
    fs::remove_all(dir);
  }
  static void TearDownTestSuite() {
    delete whole_;
    whole_ = nullptr;
  }
  static std::vector<Line>* whole_;
};

std::vector<Line>* ChapterContinue::whole_ = nullptr;

TEST_F(ChapterContinue, EveryChapterEntryIsSavedAndContinuedAsInOneSitting) {
  const std::vector<Line>& whole = *whole_;
  ASSERT_GE(Find(whole, "reset Menu"), 0) << "the whole game did not play to its end";
  for (const Entry& e : kEntries) {
    SCOPED_TRACE(e.level);
    const long load = Find(whole, std::string("level-load ") + e.level);
    ASSERT_GE(load, 0);
    const long entered = whole[static_cast<size_t>(load)].frame;

    // The whole game up to the entry saves it.
    const std::string dir = FreshDir(std::string("continue-") + e.level);
    ASSERT_EQ(Play(kWholeGame, entered + 1, dir).status, 0);
    const Json::Value saved = ReadJson(dir + "/progress.json");
    EXPECT_EQ(saved["level"].asString(), e.level);
    EXPECT_EQ(saved["chapter"].asString(), e.chapter);

    // Half a second into the room, as the whole game has it.
    ASSERT_EQ(Play(kWholeGame, entered + 31, dir + "/unused", dir + "/whole.json").status, 0);

    // Continue, answered so that the entry starts in step with the whole game.
    long start = kQuestionFrame + 40;
    start += ((entered - start) % kPhase + kPhase) % kPhase;
    const long shift = start - entered;
    const std::string replay = WriteReplay(
        dir, kToTheQuestion + std::to_string(start - 3) + " tap SPACE 3\n" + InputsAfter(entered, shift));
    // The room half a second in, object for object, and the music (before the game's end
    // removes the save).
    ASSERT_EQ(Play(replay, start + 31, dir, dir + "/continued.json").status, 0);
    const Json::Value continuedRoom = dump::Read(dir + "/continued.json");
    EXPECT_EQ(continuedRoom["level"].asString(), e.level);
    EXPECT_EQ(FirstDifference(continuedRoom, dump::Read(dir + "/whole.json")), "");

    const GameResult run = Play(replay, kWholeFrames + shift, dir);
    ASSERT_EQ(run.status, 0) << run.err;
    const std::vector<Line> continued = Lines(run);
    const long from = Find(continued, std::string("level-load ") + e.level);
    ASSERT_GE(from, 1);
    EXPECT_EQ(continued[static_cast<size_t>(from) - 1].event, std::string("switch Menu ") + e.level);
    EXPECT_EQ(continued[static_cast<size_t>(from)].frame, start);

    // The rest of the game, line for line. Where the chapter's music already played in the
    // room before, only the continued run starts it, coming from the title's music.
    size_t ours = static_cast<size_t>(from) + 1;
    const size_t theirs = static_cast<size_t>(load) + 1;
    std::string playing;
    for (size_t i = 0; i < theirs; ++i)
      if (whole[i].event.rfind("music ", 0) == 0) playing = whole[i].event;
    if (ours < continued.size() && continued[ours].event == playing && whole[theirs].event != playing) ++ours;
    ASSERT_EQ(continued.size() - ours, whole.size() - theirs);
    for (size_t i = 0; ours + i < continued.size(); ++i) {
      const Line& a = continued[ours + i];
      const Line& b = whole[theirs + i];
      if (a.frame != b.frame + shift || a.event != b.event) {
        ADD_FAILURE() << "line " << i << " after the entry: continued '" << a.frame << " " << a.event
                      << "', whole game '" << b.frame + shift << " " << b.event << "'";
        break;
      }
    }
    fs::remove_all(dir);
  }
}

// A chapter's first room entered again later in the chapter is no new entry: the save
// keeps the records the chapter began with.
TEST_F(ChapterContinue, AFirstRoomEnteredAgainLeavesTheSaveAsTheChapterBegan) {
  const std::vector<Line>& whole = *whole_;
  const long first = Find(whole, "level-start Courtyard_After");
  ASSERT_GE(first, 0);
  const long again = Find(whole, "level-start Courtyard_After", static_cast<size_t>(first) + 1);
  ASSERT_GE(again, 0);
  const std::string dir = FreshDir("continue-again");
  ASSERT_EQ(Play(kWholeGame, whole[static_cast<size_t>(first)].frame + 1, dir).status, 0);
  const std::string began = ReadFile(dir + "/progress.json");
  ASSERT_EQ(Play(kWholeGame, whole[static_cast<size_t>(again)].frame + 1, dir).status, 0);
  EXPECT_EQ(ReadFile(dir + "/progress.json"), began);
  fs::remove_all(dir);
}

// The records come back into the first room: the school record's flags (a mistyped one
// keeps the room's own value) and the clue marker's picture and place.
TEST(ChapterContinueMenu, ContinueGivesTheFirstRoomTheSavedRecords) {
  const std::string dir = FreshDir("continue-records");
  std::ofstream(dir + "/progress.json")
      << "{\"version\": 1, \"level\": \"Courtyard_After\", \"chapter\": \"The last dream\", \"records\": {"
         "\"School_Data_After\": {\"itemTaken\": true, \"clueStage\": 2, \"laptop1Unplugged\": \"yes\"},"
         "\"Clue\": {\"sprite\": {\"name\": \"cage_key\", \"animated\": false},"
         " \"transform\": {\"position\": [-300, 120]}}}}\n";
  const std::string replay = WriteReplay(dir, std::string(kToTheQuestion) + "340 tap SPACE 3\n");
  const GameResult run = GameProcess::Run({"--headless", "--frame-ms", "16", "--trace", "--replay", replay,
                                           "--frames", "350", "--config-dir", dir, "--dump", dir + "/d.json"});
  ASSERT_EQ(run.status, 0) << run.err;
  const Json::Value d = dump::Read(dir + "/d.json");
  ASSERT_EQ(d["level"].asString(), "Courtyard_After");
  EXPECT_TRUE(dump::Field(d, "School_Data_After", "itemTaken").asBool());
  EXPECT_EQ(dump::Field(d, "School_Data_After", "clueStage").asInt(), 2);
  EXPECT_FALSE(dump::Field(d, "School_Data_After", "laptop1Unplugged").asBool());
  EXPECT_EQ(dump::Field(d, "Clue", "picture").asString(), "cage_key");
  EXPECT_FLOAT_EQ(dump::X(d, "Clue"), -300.0f);
  EXPECT_FLOAT_EQ(dump::Y(d, "Clue"), 120.0f);
  fs::remove_all(dir);
}

std::string SaveOf(const char* level) {
  ChapterProgress p;
  p.level = level;
  p.chapter = ChapterProgress::ChapterOf(level);
  return p.Text();
}

// New game goes to the bedroom as a first start does and leaves the save; Escape closes
// the question, and Quit asks its own question again afterwards.
TEST(ChapterContinueMenu, NewGameAndEscapeLeaveTheSave) {
  struct Case {
    const char* name;
    const char* keys;      // after the question opened
    const char* expected;  // a trace event that must follow
    const char* level;     // the level the run ends in
  };
  const Case cases[] = {
      {"new game", "340 tap DOWN 3\n380 tap SPACE 3\n", "switch Menu Home_Room", "Home_Room"},
      {"escape, quit", "340 tap ESCAPE 3\n380 tap UP 3\n420 tap SPACE 3\n", "menu Menu 5", "Menu"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string dir = FreshDir("continue-menu");
    const std::string save = SaveOf("Hospital");
    std::ofstream(dir + "/progress.json") << save;
    const std::string replay = WriteReplay(dir, std::string(kToTheQuestion) + c.keys);
    const GameResult run = GameProcess::Run({"--headless", "--frame-ms", "16", "--trace", "--replay", replay,
                                             "--frames", "500", "--config-dir", dir, "--dump", dir + "/d.json"});
    ASSERT_EQ(run.status, 0) << run.err;
    const std::vector<Line> lines = Lines(run);
    EXPECT_GE(Find(lines, "menu Menu 1"), 0);
    EXPECT_GE(Find(lines, c.expected), 0);
    EXPECT_EQ(ReadFile(dir + "/progress.json"), save);
    const Json::Value d = dump::Read(dir + "/d.json");
    EXPECT_EQ(d["level"].asString(), c.level);
    if (std::string(c.level) == "Menu") {
      EXPECT_EQ(dump::Component(d, "Comfirmation", "TextRenderer")["string"].asString(), "Quit the game?");
      EXPECT_EQ(dump::Component(d, "Yes_Button", "TextRenderer")["string"].asString(), "Yes");
    }
    fs::remove_all(dir);
  }
}

// A save that cannot be used is one diagnostic, and Start then plays as with none.
TEST(ChapterContinueMenu, ABadSaveIsReportedOnceAndStartPlaysAsWithNone) {
  const char* const saves[] = {"{\"version\": 1, \"level\": \"Hosp",
                               "{\"version\": 2, \"level\": \"Hospital\", \"records\": {}}"};
  for (const char* text : saves) {
    SCOPED_TRACE(text);
    const std::string dir = FreshDir("continue-bad");
    std::ofstream(dir + "/progress.json") << text;
    const GameResult run = Play(WriteReplay(dir, kToTheQuestion), 320, dir);
    ASSERT_EQ(run.status, 0) << run.err;
    const std::vector<Line> lines = Lines(run);
    const long chose = Find(lines, "menu Menu 1");
    ASSERT_GE(chose, 0);
    EXPECT_EQ(lines[static_cast<size_t>(chose)].frame, kQuestionFrame);
    const long went = Find(lines, "switch Menu Home_Room");
    ASSERT_GE(went, 0);
    EXPECT_EQ(lines[static_cast<size_t>(went)].frame, kQuestionFrame);
    size_t said = 0;
    for (size_t at = run.out.find(dir + "/progress.json"); at != std::string::npos;
         at = run.out.find(dir + "/progress.json", at + 1))
      ++said;
    EXPECT_EQ(said, 1u) << run.out;
    fs::remove_all(dir);
  }
}

}  // namespace
