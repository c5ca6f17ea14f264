// The whole game played by machine (tests/replays/whole_game.txt, written by
// tools/chainreplays from the chapters' replays): the same run twice is the same run,
// it says nothing on standard error, it enters every level of the list, and every
// registered script is started by some replay or, for the few no game level names, by
// the test level of the test named beside it. Its frame-by-frame story is checked by
// its sidecar (ReplayFiles/whole_game).
#include <gtest/gtest.h>
#include <json/value.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "logic/ScriptRegistry.h"
#include "scripts/GameTables.h"
#include "tests/support/Files.h"
#include "tests/support/LevelList.h"
#include "tests/support/ReplayRun.h"

namespace fs = std::filesystem;

namespace {

const fs::path kReplays = fs::path(OSTRELS_SOURCE_DIR) / "tests/replays";

// The options of a replay's "run" line in its sidecar.
std::vector<std::string> RunOptionsOf(const std::string& name) {
  std::vector<std::string> args;
  for (const std::string& line : ReadLines((kReplays / (name + ".expect")).string())) {
    if (line.rfind("run ", 0) != 0) continue;
    std::istringstream words(line.substr(4));
    for (std::string word; words >> word;) args.push_back(word);
  }
  return args;
}

ReplayRun Play(const std::string& name) {
  return PlayReplay({.replay = (kReplays / (name + ".txt")).string(), .extra = RunOptionsOf(name)});
}

// The levels a trace entered: loaded, resumed by a switch, or rebuilt by a reset.
std::set<std::string> EnteredLevels(const std::vector<std::string>& trace) {
  std::set<std::string> entered;
  for (const std::string& line : trace) {
    std::istringstream words(line);
    std::string trace_word, frame, event, level;
    words >> trace_word >> frame >> event;
    if (event != "level-start" && event != "reset") continue;
    std::getline(words >> std::ws, level);
    entered.insert(level);
  }
  return entered;
}

// Scripts no game level names (the older menus, a base class, a tile its test builds):
// the test whose own level starts each.
const std::map<std::string, std::string> kStartedByTestLevels = {
    {"Main_Menu", "tests/menus/OlderMenusTest.cpp"},
    {"PauseButton", "tests/menus/OlderMenusTest.cpp"},
    {"PauseMenu", "tests/menus/OlderMenusTest.cpp"},
    {"Selector", "tests/menus/OlderMenusTest.cpp"},
    {"CloneVisibleBase", "tests/player/CloneTest.cpp"},
    {"Tile_Broken", "tests/library/LibraryTilesTest.cpp"},
    {"Switch", "tests/dungeon/UnplacedPiecesTest.cpp"},
    {"Door", "tests/dungeon/UnplacedPiecesTest.cpp"},
    {"Bridge", "tests/dungeon/UnplacedPiecesTest.cpp"},
    {"Bridge_Void", "tests/dungeon/UnplacedPiecesTest.cpp"},
    {"Bridge_Manager", "tests/dungeon/UnplacedPiecesTest.cpp"},
    {"MovingButton", "tests/dungeon/UnplacedPiecesTest.cpp"},
};

TEST(WholeGame, TwoRunsGiveTheSameTraceAndDumpAndNothingOnStandardError) {
  const ReplayRun first = Play("whole_game");
  const ReplayRun second = Play("whole_game");
  ASSERT_EQ(first.result.status, 0) << first.result.err;
  EXPECT_EQ(first.result.err, "");
  EXPECT_GT(first.trace.size(), 1000u);
  EXPECT_TRUE(first.trace == second.trace) << "the two traces differ";
  EXPECT_EQ(first.dumpText, second.dumpText);
  EXPECT_EQ(first.result.out, second.result.out);
}

TEST(WholeGame, EntersEveryListedLevel) {
  const std::set<std::string> entered = EnteredLevels(Play("whole_game").trace);
  const std::vector<std::string> listed = ReadLevelList(std::string(OSTRELS_SOURCE_DIR) + "/data");
  EXPECT_GE(listed.size(), 44u);
  for (const std::string& level : listed) EXPECT_TRUE(entered.count(level)) << "the whole game never enters " << level;
}

TEST(WholeGame, EveryRegisteredScriptIsStartedByAReplayOrATestLevel) {
  std::set<std::string> started;
  for (const std::string& name : ReplayNames()) {
    const ReplayRun run = Play(name);
    for (const Json::Value& script : run.dump["systems"]["logic"]["started"]) started.insert(script.asString());
  }
  ScriptRegistry::Install(GameScriptTable());
  const std::vector<std::string> registered = ScriptRegistry::Names();
  EXPECT_EQ(registered.size(), 95u);
  for (const std::string& script : registered) {
    const auto test = kStartedByTestLevels.find(script);
    if (test == kStartedByTestLevels.end()) {
      EXPECT_TRUE(started.count(script)) << "no replay starts the script " << script;
      continue;
    }
    EXPECT_FALSE(started.count(script))
        << "a replay starts " << script << " now: take it off kStartedByTestLevels";
    const std::string source = ReadFile(std::string(OSTRELS_SOURCE_DIR) + "/" + test->second);
    EXPECT_NE(source.find(script), std::string::npos) << test->second << " does not name " << script;
  }
  for (const std::string& script : started)
    EXPECT_TRUE(std::find(registered.begin(), registered.end(), script) != registered.end())
        << "a replay starts the unregistered script " << script;
}

}  // namespace
