// Credits: Escape returns.
#include "scripts/menus/Credits.h"

#include "engine/InputSys.h"
#include "objects/Level_Manager.h"
#include "scripts/menus/MenuObjects.h"

// Remembers the previous level as this one starts, and requests it when Escape is released.
void Credits::OnLevelStart() { returnLevel = LEVELMANAGER->PreviousLevelName(); }

void Credits::Update() {
  if (IsKeyReleased(keys::kEscape)) RequestLevel(returnLevel);
}
