// The vault's plate ("Dungeon_FinalDoor"): it slides the slab "FinalDoor" off the way to
// the south corridor.
#pragma once
#include "scripts/player/dungeon/DungeonPlate.h"

class Dungeon_FinalDoor : public Script<Dungeon_FinalDoor, DungeonPlate> {
 public:
  static constexpr const char* kLine = "It seems that another pathway opened!";

 protected:
  const Row& Plate() const override;
  const char* Unit() const override { return "Dungeon_FinalDoor"; }
};
