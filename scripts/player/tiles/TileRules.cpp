// TileRules: the per-level rows of the tile family.
#include "scripts/player/tiles/TileRules.h"

#include "scripts/kit/LevelNames.h"
#include "scripts/kit/LevelRule.h"

namespace {

struct CountRow {
  LevelRule rule;
  int tiles;
};

// Each row is matched by exact level name, so a tile floor in another level needs its own row
// here.
const CountRow kTileCounts[] = {
    {LevelRule::Exact(levels::kLibraryBasement), 23},
    {LevelRule::Exact(levels::kSchoolBasementSomnel), 5},
    {LevelRule::Exact(levels::kDungeonD), 12},
};

const LevelRule kControlBack = LevelRule::OneOf(
    {levels::kDungeonD, levels::kSchoolBasementSomnel, levels::kLibraryBasement});
// The library basement is missing here though it is in kControlBack: a restored tile gives control
// back there, but this rule does not turn the hero right.
const LevelRule kFaceRight = LevelRule::OneOf({levels::kSchoolBasementSomnel, levels::kDungeonD});

}  // namespace

int TileRules::TileCount(const std::string& level) {
  // The first matching row wins: levels::kDungeonD skips two rows and gives 12.
  for (const CountRow& row : kTileCounts)
    if (row.rule.Matches(level)) return row.tiles;
  return 0;
}

bool TileRules::ResetGivesControl(const std::string& level) { return kControlBack.Matches(level); }

bool TileRules::FacesRightAfterFall(const std::string& level) { return kFaceRight.Matches(level); }
