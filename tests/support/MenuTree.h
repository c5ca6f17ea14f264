// A data tree for the menu tests: the game's own menu levels and archetypes, the game
// levels of tests/fixtures/menus (a waking room and a dream room with a hero), and the
// generated pictures, fonts and sounds of the repository's data tree, linked in.
#pragma once
#include <json/value.h>

#include <cstdint>
#include <string>
#include <vector>

#include "tests/support/FixtureTree.h"
#include "tests/support/GameProcess.h"

class TestGame;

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

// Lookups in a state dump: the object named name, its first component of type, and a
// script field.
const Json::Value& DumpObject(const Json::Value& dump, const std::string& name);
const Json::Value& DumpComponent(const Json::Value& dump, const std::string& name, const std::string& type);
const Json::Value& DumpField(const Json::Value& dump, const std::string& name, const std::string& field);

// In-process key taps: down for three frames, then up and two frames more.
void Tap(TestGame& game, uint16_t key);
// The trace lines containing part.
std::vector<std::string> Matching(const std::vector<std::string>& lines, const std::string& part);
