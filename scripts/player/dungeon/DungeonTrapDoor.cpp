// DungeonTrapDoor: the clone on and off.
#include "scripts/player/dungeon/DungeonTrapDoor.h"

#include <json/value.h>

#include "scripts/kit/Cast.h"

// Counts the clone's contacts up on entering and down on leaving, never below zero, so Held()
// stays true until the last overlapping contact ends.
void DungeonTrapDoor::OnCollisionEnter(GameObject* other) {
  if (cast::IsClone(other)) ++occupants;
}

void DungeonTrapDoor::OnCollisionExit(GameObject* other) {
  if (cast::IsClone(other) && occupants > 0) --occupants;
}

void DungeonTrapDoor::Dump(Json::Value& fields) const {
  fields["occupants"] = occupants;
  fields["held"] = Held();
}
