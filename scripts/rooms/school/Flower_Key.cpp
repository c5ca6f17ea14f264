// Flower_Key: the key in the pot.
#include "scripts/rooms/school/Flower_Key.h"

#include <json/value.h>

#include "graphics/Emitter.h"
#include "graphics/SpriteRenderer.h"
#include "objects/GameObject.h"
#include "objects/Transform.h"
#include "scripts/kit/Cast.h"
#include "scripts/narrative/Dialogue_Manager.h"
#include "scripts/narrative/TextManager.h"
#include "scripts/player/PlayerBehaviour.h"
#include "scripts/kit/Partner.h"
#include "scripts/rooms/school/School_Data.h"

namespace {
constexpr const char* kUnit = "Flower_Key";
constexpr int kKeyDialogue = 2;  // "Key 0".."Key 2"
}  // namespace

// taken is set before any partner is looked up, so every later run ends at the reminder. Each
// partner found then does its part on its own, and a missing one costs only its own effect.
void Flower_Key::RunEvent() {
  if (taken) {
    if (auto* text = FindPartnerScript<TextManager>(textManager_, "Text Manager", once_, kUnit, "no line is shown"))
      text->ShowText("Key Taken");
    return;
  }
  taken = true;
  const glm::vec3& at = owner->GetComponent<Transform>()->position;
  if (auto* record = FindPartnerScript<School_Data>(record_, "School_Data", once_, kUnit, "the key is not recorded")) {
    // Locker_Key reads this flag from the record to decide whether it opens. Kind 0 then sets
    // clueStage to 1 and shows the key's picture from the pot's position.
    record->itemTaken = true;
    record->SetClueTarget(0, at.x, at.y);
  }
  if (auto* dialogue = FindPartnerScript<Dialogue_Manager>(dialogueManager_, "Dialogue Manager", once_, kUnit,
                                                           "the key's lines are not shown"))
    dialogue->StartDialogue(kKeyDialogue, false);
  if (GameObject* hero = FindPartner(player_, cast::kHero, once_, kUnit, "the hero keeps walking")) {
    if (SpriteRenderer* sprite = hero->FindComponent<SpriteRenderer>()) {
      sprite->play = false;
      sprite->RestartAnimation();
    }
  }
  // Reached only on the run that takes the key; a pot without an emitter is passed over.
  if (Emitter* sparkle = owner->FindComponent<Emitter>()) sparkle->rate = 0.0f;
}

void Flower_Key::Dump(Json::Value& fields) const { fields["taken"] = taken; }
