// Lib_Computer: looking the book up.
#include "scripts/rooms/library/Lib_Computer.h"

#include <json/value.h>

#include "logic/Behaviour.h"
#include "objects/GameObject.h"
#include "objects/Level_Manager.h"
#include "objects/Transform.h"
#include "scripts/kit/Cast.h"
#include "scripts/player/PlayerBehaviour.h"
#include "scripts/rooms/library/Lib_Data.h"

// Runs the one catalogue search that moves Lib_Data from kNothing to kLookedUp, showing the clue
// and the book markers through BookProgress.
void Lib_Computer::RunEvent() {
  Lib_Data* record = Lib_Data::Find();
  if (!used && record && record->progress == Lib_Data::kNothing) {
    const glm::vec3& at = owner->GetComponent<Transform>()->position;
    record->BookProgress(Lib_Data::kSearched, at.x, at.y);
    record->progress = Lib_Data::kLookedUp;
    used = true;
    return;
  }
  // Reached when already used, when the record is missing, or when progress is past kNothing.
  if (auto* hero = GetScript<PlayerBehaviour>(FindObject(cast::kHero))) hero->SetControllable(true);
}

void Lib_Computer::Dump(Json::Value& fields) const { fields["used"] = used; }
