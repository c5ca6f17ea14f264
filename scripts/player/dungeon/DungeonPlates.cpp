// The two plates of "Dungeon_D" as rows: line, tour target, kicks.
#include "scripts/player/dungeon/Dungeon_FinalDoor.h"
#include "scripts/player/dungeon/Dungeon_TilesDoor.h"

const DungeonPlate::Row& Dungeon_TilesDoor::Plate() const {
  static const Row kRow = {kLine, 3050.0f, -165.0f,
                           {{"StoneLeft", -550.0f}, {"StoneRight", 550.0f}}};
  return kRow;
}

const DungeonPlate::Row& Dungeon_FinalDoor::Plate() const {
  static const Row kRow = {kLine, 2500.0f, -350.0f, {{"FinalDoor", -1000.0f}}};
  return kRow;
}
