// The plate beyond the tile bridge ("Dungeon_TilesDoor"): it slides the two stones in the
// hall's south wall apart.
#pragma once
#include "scripts/player/dungeon/DungeonPlate.h"

class Dungeon_TilesDoor : public Script<Dungeon_TilesDoor, DungeonPlate> {
 public:
  static constexpr const char* kLine = "Oh!\nIt seems that a new pathway opened!";

 protected:
  const Row& Plate() const override;
  const char* Unit() const override { return "Dungeon_TilesDoor"; }
};
