// TileRules: the per-level rows of the tile family.
#include "scripts/player/tiles/TileRules.h"

#include <initializer_list>

namespace {

struct CountRow {
  const char* level;
  int tiles;
};

const CountRow kTileCounts[] = {
    {"Library_basement", 23},
    {"School_Basement_somnel", 5},
    {"Dungeon_D", 12},
};

const char* const kControlBack[] = {"Dungeon_D", "School_Basement_somnel", "Library_basement"};
const char* const kFaceRight[] = {"School_Basement_somnel", "Dungeon_D"};

template <class Rows>
bool Listed(const Rows& rows, const std::string& level) {
  for (const char* name : rows)
    if (level == name) return true;
  return false;
}

}  // namespace

int TileRules::TileCount(const std::string& level) {
  for (const CountRow& row : kTileCounts)
    if (level == row.level) return row.tiles;
  return 0;
}

bool TileRules::ResetGivesControl(const std::string& level) { return Listed(kControlBack, level); }

bool TileRules::FacesRightAfterFall(const std::string& level) { return Listed(kFaceRight, level); }
