// LevelCheck: the level-data check every level must pass. Each level file is loaded
// through the game's own factory, on the null device and the silent output, and every
// name its objects' components and scripts find something by (picture, animation,
// sound, font, script) is compared with the generated manifests and the script table;
// so is every archetype a level entry names. The components and scripts say which names
// they use, so the check follows the factory's rules instead of copying them.
#pragma once
#include <string>
#include <vector>

#include "engine/Game.h"

namespace levelcheck {

// The "level" of a problem found in a script's own list rather than in a level.
inline constexpr const char* kScripts = "(scripts)";

struct Problem {
  std::string level;   // level name, or kScripts
  std::string object;  // object name, or the script's registered name
  std::string what;    // "texture", "animation", "sound", "font", "script", "archetype"
  std::string name;    // the missing name
  std::string Text() const;
  bool operator==(const Problem&) const = default;
};

// Loads every Levels/*.json of dataDir except LevelList.json, in name order, with the
// script rows and component rows of tables, and returns what they name that does not
// exist, by level, object (in file order) and component; then, by registered script, the
// sounds a script plays that the sound list lacks. Engine messages printed while
// loading are kept off standard output. A file that cannot be read or parsed stops the
// program as it would stop the game (FatalCheck).
std::vector<Problem> CheckLevels(const std::string& dataDir, const GameTables& tables);

}  // namespace levelcheck
