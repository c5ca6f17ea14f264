// What differs between the rooms with breaking floors, as small tables by level name:
// how many tiles the manager looks for, where a restored tile gives control back, and
// where the hero faces right after a fall.
#pragma once
#include <string>

class TileRules {
 public:
  // The number of "Tile_<i>" objects of level; 0 for a level without a tile floor.
  static int TileCount(const std::string& level);
  static bool ResetGivesControl(const std::string& level);
  static bool FacesRightAfterFall(const std::string& level);
};
