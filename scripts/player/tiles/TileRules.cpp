// TileRules: the per-level rows of the tile family.
#include "scripts/player/tiles/TileRules.h"

#include <initializer_list>

#include "scripts/kit/LevelNames.h"

namespace {

struct CountRow {
  const char* level;
  int tiles;
};

const CountRow kTileCounts[] = {
    {levels::kLibraryBasement, 23},
    {levels::kSchoolBasementSomnel, 5},
    {levels::kDungeonD, 12},
};

const char* const kControlBack[] = {levels::kDungeonD, levels::kSchoolBasementSomnel,
                                    levels::kLibraryBasement};
const char* const kFaceRight[] = {levels::kSchoolBasementSomnel, levels::kDungeonD};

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
