// Everything the game says, as data: the line table of each level (what TextManager can
// show, by key) and the dialogue list of each level (which sequences Dialogue_Manager can
// start, by index). A level name selects one row of each list, tested in order, first
// match wins; a name no row matches gets nothing.
#pragma once
#include <cstddef>
#include <map>
#include <string>
#include <vector>

#include "scripts/kit/LevelRule.h"

struct LineRow {
  const char* key;
  const char* text;  // "\n" breaks display lines; 7-bit ASCII only
};

// A dialogue: the lines "<key> 0" to "<key> <count-1>" of the level's line table.
struct SequenceRow {
  const char* key;
  int count;
};

class LineTables {
 public:
  struct LineTableRow {
    LevelRule rule;
    const char* name;  // the row in messages: a level it is for, or the part it tests
    const LineRow* rows;
    size_t count;
  };

  // The line table of levelName, by key; empty when no row matches.
  static std::map<std::string, std::string> LinesFor(const std::string& levelName);
  // Every row of the level tests, in testing order (data checks).
  static const std::vector<LineTableRow>& LineTableRows();

  // The dialogues of levelName in index order; empty when no row matches.
  static std::vector<SequenceRow> DialoguesFor(const std::string& levelName);
};
