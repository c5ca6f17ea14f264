// The debug jump keys: each, when released, rebuilds the game at a chapter's first room.
#include "platform/Keys.h"
#include "scripts/GameTables.h"
#include "scripts/kit/LevelNames.h"

const std::vector<JumpKey>& GameJumpKeys() {
  static const std::vector<JumpKey> table = {
      {keys::kF1, levels::kClassRoom},
      {keys::kF2, levels::kLibrary1},
      {keys::kF3, levels::kHomeLivingAfter},
      {keys::kF4, levels::kDungeonAB},
  };
  return table;
}
