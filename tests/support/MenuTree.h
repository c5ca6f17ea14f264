// A data tree for the menu tests: the game's own menu levels and archetypes, the game
// levels of tests/fixtures/menus (a waking room and a dream room with a hero), and the
// generated pictures, fonts and sounds of the repository's data tree, linked in.
#pragma once
#include <json/value.h>

#include <cstdint>
#include <string>
#include <vector>

#include "tests/support/Dump.h"
#include "tests/support/FixtureTree.h"
#include "tests/support/GameProcess.h"
#include "tests/support/TestRoom.h"
#include "tests/support/TraceLines.h"

class MenuTree : public FixtureTree {
 public:
  MenuTree();

  // The nine menu levels, as the game ships them.
  static const std::vector<std::string>& MenuLevels();

  // Runs the game headless on this tree with --trace and --dump; replay is the text of a
  // replay file.
  GameResult Run(const std::string& replay, int frames, const std::string& startLevel = "");
  // The dump the last Run wrote.
  Json::Value Dump() const;
};

// A menu key press: held three frames, then two frames more.
inline void Tap(TestRoom& room, uint16_t key) { room.Tap(key, 3, 2); }
