// SwitchManager: "Door_C" and the friend's first remark.
#include "scripts/player/switches/SwitchManager.h"

#include <json/value.h>

#include "engine/Trace.h"
#include "graphics/SpriteRenderer.h"
#include "logic/Behaviour.h"
#include "objects/GameObject.h"
#include "objects/Level_Manager.h"
#include "physics/BoxCollider.h"
#include "physics/RigidBody.h"
#include "scripts/kit/Cast.h"
#include "scripts/kit/Partner.h"
#include "scripts/narrative/TextData.h"
#include "scripts/narrative/TextManager.h"
#include "scripts/player/PlayerBehaviour.h"
#include "sound/SoundComponent.h"

namespace {
// Opens and closes one door on request and makes a single remark once the clone is out. OpenDoor
// and CloseDoor are called from outside and share the open flag, which makes repeated requests
// harmless; Update polls for the remark until hintPending is cleared.
constexpr const char* kUnit = "Clone_Switch_Manager";
constexpr const char* kOpening = "Dialog Trigger_0";
constexpr const char* kCloneFace = "CloneFace";
}  // namespace

// hintPending is left alone here, so running Start again does not bring back a remark already
// made.
void SwitchManager::Start() { open = false; }

GameObject* SwitchManager::Door() { return FindPartner(door_, kDoor, once_, kUnit, "no door opens"); }

void SwitchManager::Update() {
  if (!hintPending) return;
  auto* hero = FindPartnerScript<PlayerBehaviour>(player_, cast::kHero, once_, kUnit, "no remark is made");
  if (!hero || !hero->cloneActive) return;
  TextManager* text = FindPartnerScript<TextManager>(text_, "Text Manager", once_, kUnit, "no remark is made");
  // While another text is active the remark stays pending, and a later Update tries again.
  if (!text || text->active) return;
  // Cleared before the TextData is looked up, so an object without it gives up after one attempt
  // instead of trying at every update.
  hintPending = false;
  // Whoever has not heard the opening dialogue yet hears this instead.
  if (GameObject* opening = FindObject(kOpening))
    if (BoxCollider* box = opening->FindComponent<BoxCollider>()) box->active = false;
  TextData* data = owner->FindComponent<TextData>();
  if (!data) return;
  text->ShowString(data->text);
  // The portrait is set after the string is shown, giving the remark the clone's face.
  text->SetPortrait(kCloneFace);
}

void SwitchManager::OpenDoor() {
  GameObject* door = Door();
  // A door that is already open neither restarts its animation nor plays the sound again.
  if (!door || open) return;
  open = true;
  if (SpriteRenderer* sprite = door->FindComponent<SpriteRenderer>()) {
    // Rewinds first, because CloseDoor may have stopped the animation part-way.
    sprite->RestartAnimation();
    sprite->play = true;
  }
  // Body and collider are both switched off to clear the passage; CloseDoor must switch both on
  // again.
  if (RigidBody* body = door->FindComponent<RigidBody>()) body->active = false;
  if (BoxCollider* box = door->FindComponent<BoxCollider>()) box->active = false;
  if (SoundComponent* sound = owner->FindComponent<SoundComponent>()) sound->PlaySound("SlidingDoor.wav");
  Trace("door", std::string("open ") + kDoor);
}

// The door shuts at once, whoever stands in it: its body pushes him out.
void SwitchManager::CloseDoor() {
  GameObject* door = Door();
  if (!door || !open) return;
  open = false;
  if (SpriteRenderer* sprite = door->FindComponent<SpriteRenderer>()) {
    sprite->play = false;
    // Closing has no animation: the sprite jumps back to its first cell.
    sprite->SetFrame(0);
  }
  if (RigidBody* body = door->FindComponent<RigidBody>()) body->active = true;
  if (BoxCollider* box = door->FindComponent<BoxCollider>()) box->active = true;
  if (SoundComponent* sound = owner->FindComponent<SoundComponent>()) sound->PlaySound("SlidingDoor.wav");
  Trace("door", std::string("close ") + kDoor);
}

void SwitchManager::Dump(Json::Value& fields) const {
  fields["hintPending"] = hintPending;
  fields["open"] = open;
}

void SwitchManager::Uses(NameUses& out) const { out.push_back({"sound", "SlidingDoor.wav"}); }
