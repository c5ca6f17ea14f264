// The debug jump keys: each, when released, rebuilds the game at a chapter's first room.
#include "platform/Keys.h"
#include "scripts/GameTables.h"

const std::vector<JumpKey>& GameJumpKeys() {
  static const std::vector<JumpKey> table = {
      {keys::kF1, "ClassRoom"},
      {keys::kF2, "Library_1"},
      {keys::kF3, "Home_Living_After"},
      {keys::kF4, "Dungeon_A_B"},
  };
  return table;
}
