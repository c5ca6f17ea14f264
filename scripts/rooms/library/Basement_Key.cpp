// Basement_Key: taking the key from its table.
#include "scripts/rooms/library/Basement_Key.h"

#include <json/value.h>

#include "graphics/Emitter.h"
#include "graphics/SpriteRenderer.h"
#include "logic/Behaviour.h"
#include "objects/GameObject.h"
#include "objects/Level_Manager.h"
#include "objects/Transform.h"
#include "scripts/kit/Cast.h"
#include "scripts/narrative/Dialogue_Manager.h"
#include "scripts/narrative/TextManager.h"
#include "scripts/rooms/library/Lib_Data_Somnel.h"

void Basement_Key::Start() { taken = false; }

void Basement_Key::SetGlint(float rate) {
  if (auto* glint = owner->FindComponent<Emitter>()) glint->rate = rate;
}

void Basement_Key::RunEvent() {
  if (taken) {
    if (TextManager* text = FindTextManager()) text->ShowText("Key Taken");
    return;
  }
  const glm::vec3& at = owner->GetComponent<Transform>()->position;
  if (auto* record = GetScript<Lib_Data_Somnel>(FindObject("Lib_Data"))) record->TakeKey(at.x, at.y);
  // The first "GottenKey" gives way to dialogue "A" at once; after a fall the dialogue
  // has played in this load and the line stays.
  if (auto* dialogue = GetScript<Dialogue_Manager>(FindObject("Dialogue Manager")))
    dialogue->StartDialogue(0, false);
  if (GameObject* hero = FindObject(cast::kHero)) {
    if (auto* sprite = hero->FindComponent<SpriteRenderer>()) {
      sprite->play = false;
      sprite->RestartAnimation();
    }
  }
  SetGlint(0.0f);
  taken = true;
}

void Basement_Key::Rearm() {
  taken = false;
  SetGlint(kGlintRate);
}

void Basement_Key::Dump(Json::Value& fields) const { fields["taken"] = taken; }
