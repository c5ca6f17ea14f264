// Classroom_MoveShelf: the slide, the hint and the chime.
#include "scripts/player/switches/Classroom_MoveShelf.h"

#include <json/value.h>

#include "engine/Trace.h"
#include "objects/GameObject.h"
#include "objects/Transform.h"
#include "physics/RigidBody.h"
#include "scripts/kit/Cast.h"
#include "scripts/narrative/TextManager.h"
#include "scripts/player/PlayerBehaviour.h"
#include "scripts/kit/Partner.h"
#include "sound/SoundComponent.h"

namespace {
constexpr const char* kUnit = "Classroom_MoveShelf";
}

void Classroom_MoveShelf::OnLevelStart() {
  // Once the cupboard has moved, later level starts stay silent.
  if (moved) return;
  if (SoundComponent* sound = owner->FindComponent<SoundComponent>()) sound->PlaySound("somnel chime.wav");
}

void Classroom_MoveShelf::RunEvent() {
  if (!moved) {
    // The push is added to the velocity and would build up if repeated, so this flag lets the
    // slide, the sound and the remark's move happen once only.
    moved = true;
    // The cupboard's body is static, so the push slides it through the room's walls
    // until its damping and the speed cap stop it, clear of the door.
    if (RigidBody* body = owner->FindComponent<RigidBody>()) body->velocity.x += kPush;
    if (SoundComponent* sound = owner->FindComponent<SoundComponent>()) sound->PlaySound("CupboardShift.wav");
    if (GameObject* remark = FindPartner(remark_, "Front Door", once_, kUnit, "its remark stays"))
      remark->GetComponent<Transform>()->position.x = kRemarkAwayX;
    Trace("shelf", "moved");
  }
  // Stands outside the check, so a run after the cupboard has moved still hands control back to
  // the hero.
  GiveControlBack();
}

// Independent of RunEvent: the hint can be shown before or after the cupboard has moved.
void Classroom_MoveShelf::ShowHint() {
  if (hintShown) return;
  // Set before the lookup, so the one showing is used up even if there is no text manager.
  hintShown = true;
  if (auto* text = FindPartnerScript<TextManager>(textManager_, "Text Manager", once_, kUnit, "no hint is shown"))
    text->ShowText("Hint 1");
}

// Touches only the hero's controllable flag; if he cannot be found, the rest of the event has
// still taken place.
void Classroom_MoveShelf::GiveControlBack() {
  if (auto* hero = FindPartnerScript<PlayerBehaviour>(player_, cast::kHero, once_, kUnit, "the hero is not given control"))
    hero->SetControllable(true);
}

void Classroom_MoveShelf::Dump(Json::Value& fields) const {
  fields["moved"] = moved;
  fields["hintShown"] = hintShown;
}

void Classroom_MoveShelf::Uses(NameUses& out) const {
  for (const char* sound : {"CupboardShift.wav", "somnel chime.wav"})
    out.push_back({"sound", sound});
}
