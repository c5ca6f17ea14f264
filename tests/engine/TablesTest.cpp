// The engine on its own, linked without the game's scripts: it runs a level with only
// the tables a test hands it (one script, two component classes, one jump key), and
// what it was not handed is bad data.
#include <gtest/gtest.h>

#include <string>

#include "engine/Engine.h"
#include "engine/Game.h"
#include "logic/Behaviour.h"
#include "objects/Level_Manager.h"
#include "objects/Transform.h"
#include "platform/Keys.h"
#include "tests/support/LevelEntry.h"
#include "tests/support/SpyScript.h"
#include "tests/support/TestRoom.h"

namespace {

GameTables SmallTables() {
  GameTables tables;
  tables.scripts = {{"Spy", [] { return new SpyScript(); }}};
  tables.components = {{"Transform", [] { return new Transform(); }},
                       {"Behaviour", [] { return new Behaviour(); }}};
  tables.jumpKeys = {{keys::kF2, "Other"}};
  return tables;
}

std::string Watcher(const std::string& name) {
  return entry::Object("", name, entry::List({"Transform", "Behaviour"}), entry::Script("Spy"));
}

TEST(EngineAlone, RunsALevelAndItsJumpKeyWithTheTablesItIsHanded) {
  TestRoom room(TestRoom::Empty(), SmallTables());
  room.Tree().AddLevel("Room", {Watcher("Watcher")});
  room.Tree().AddLevel("Other", {Watcher("Elsewhere")});
  SpyLog::Take();
  room.Start("Room");
  room.Steps(3);
  EXPECT_EQ(TestRoom::Script<SpyScript>("Watcher")->updates, 3);
  // The jump key, released, rebuilds the game at its level at the end of the next frame.
  room.Tap(keys::kF2, 1, 2);
  EXPECT_EQ(TestRoom::Level(), "Other");
  EXPECT_EQ(LEVELMANAGER->PreviousLevelName(), "") << "a jump is a reset";
  // Start-up and a reset start the level before its scripts; a switch to a level not yet
  // loaded starts the scripts first. The jump switches, then resets.
  EXPECT_EQ(SpyLog::Take(), (std::vector<std::string>{"Watcher:LevelStart", "Watcher:Start",
                                                      "Watcher:LevelEnd", "Elsewhere:Start",
                                                      "Elsewhere:LevelStart", "Elsewhere:LevelStart",
                                                      "Elsewhere:Start"}));
}

TEST(EngineAloneDeathTest, AComponentClassItWasNotHandedIsBadData) {
  TestRoom room(TestRoom::Empty(), SmallTables());
  room.Tree().AddLevel("Room", {entry::Object("", "Lamp", entry::List({"Transform", "SpriteRenderer"}))});
  EXPECT_EXIT(room.Start("Room"), ::testing::ExitedWithCode(1), "unknown component \"SpriteRenderer\"");
}

}  // namespace
