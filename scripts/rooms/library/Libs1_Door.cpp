// Libs1_Door: the door, the key and the ghost.
#include "scripts/rooms/library/Libs1_Door.h"

#include <json/value.h>

#include "graphics/SpriteRenderer.h"
#include "logic/Behaviour.h"
#include "objects/GameObject.h"
#include "objects/Level_Manager.h"
#include "scripts/kit/Cast.h"
#include "scripts/narrative/TextManager.h"
#include "scripts/rooms/library/Lib_Data_Somnel.h"
#include "scripts/rooms/library/Placement.h"

// Answers a use of the front door: "No Key" without the key, the ghost scene with it, and "Stuck"
// from then on. The hero's animation is stopped and rewound first in each case.
void Libs1_Door::RunEvent() {
  if (GameObject* hero = FindObject(cast::kHero)) {
    if (auto* sprite = hero->FindComponent<SpriteRenderer>()) {
      sprite->play = false;
      sprite->RestartAnimation();
    }
  }
  TextManager* text = FindTextManager();
  if (stuck) {
    if (text) text->ShowText("Stuck");
    return;
  }
  auto* record = GetScript<Lib_Data_Somnel>(FindObject("Lib_Data"));
  if (record && record->hasKey) {
    record->KeyTakenByGhost();
    // KeyTakenByGhost has cleared hasKey, so without this flag the next use would say "No Key".
    stuck = true;
    Placement::MoveTo(FindObject("Stairs_Trigger"), -5000.0f, -5000.0f);
    return;
  }
  if (text) text->ShowText("No Key");
}

void Libs1_Door::Dump(Json::Value& fields) const { fields["stuck"] = stuck; }
