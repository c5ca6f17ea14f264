// VentSwitch: the grille's button and the glass door's one-time button.
#include "scripts/player/switches/VentSwitch.h"

#include <json/value.h>
#include <string>

#include "graphics/SpriteRenderer.h"
#include "objects/GameObject.h"
#include "objects/Transform.h"
#include "scripts/kit/Cast.h"
#include "scripts/kit/Partner.h"
#include "scripts/player/switches/VentManager.h"
#include "sound/SoundComponent.h"

namespace {

// One class serves both buttons, choosing by the owner's name. The grille button passes each
// character's enter and exit on to VentManager as Press and Release, and the counting is done
// there. The door button acts on the first enter only: it opens the door and moves the remark's
// trigger away, and fired blocks further presses until Rearm undoes this.
constexpr const char* kUnit = "VentSwitch";
// "Door_Trigger" (the glass door's remark) is sent out of the room once the door is open.
constexpr float kTriggerAwayX = 10000.0f;

bool IsCharacter(const GameObject* other) {
  return cast::IsHeroOrClone(other);
}

}  // namespace

void VentSwitch::Start() {
  fired = false;
  triggerKnown_ = false;
  if (!IsDoorSwitch()) return;
  // Silent here: the press reports a missing trigger, and the vent room has one anyway.
  if (GameObject* trigger = FindPartner(trigger_, "Door_Trigger", once_, kUnit, nullptr)) {
    // Kept because a press overwrites x with 10000: a trigger found at 250 goes back to 250 in
    // Rearm.
    triggerX_ = trigger->GetComponent<Transform>()->position.x;
    triggerKnown_ = true;
  }
}

bool VentSwitch::IsDoorSwitch() const { return owner->name == "Door_Switch"; }

VentManager* VentSwitch::Manager() {
  return FindPartnerScript<VentManager>(manager_, "BG", once_, kUnit, "the switch acts on nothing");
}

void VentSwitch::Play(const char* sound) {
  if (SoundComponent* own = owner->FindComponent<SoundComponent>()) own->PlaySound(sound);
}

void VentSwitch::OnCollisionEnter(GameObject* other) {
  if (!IsCharacter(other)) return;
  if (!IsDoorSwitch()) {
    Play("Switch.wav");
    // Each character counts as one holder, so the hero and the clone together give two Press calls
    // and need two Release calls.
    if (VentManager* manager = Manager()) manager->Press(owner);
    return;
  }
  if (fired) return;
  fired = true;
  Play("Switch.wav");
  if (VentManager* manager = Manager()) manager->OpenDoor();
  if (SpriteRenderer* sprite = owner->FindComponent<SpriteRenderer>())
    sprite->SetTexture("VentButtonDOWNonce", false);
  if (GameObject* trigger = FindPartner(trigger_, "Door_Trigger", once_, kUnit, "its remark stays"))
    trigger->GetComponent<Transform>()->position.x = kTriggerAwayX;
  Play("SlidingDoor.wav");
}

void VentSwitch::OnCollisionExit(GameObject* other) {
  // The door button ignores exits, so it stays pressed when the character steps off.
  if (!IsCharacter(other) || IsDoorSwitch()) return;
  if (VentManager* manager = Manager()) manager->Release(owner);
}

void VentSwitch::Rearm() {
  if (!IsDoorSwitch()) return;
  fired = false;
  if (SpriteRenderer* sprite = owner->FindComponent<SpriteRenderer>())
    sprite->SetTexture("VentButtonOnce", false);
  if (VentManager* manager = Manager()) manager->CloseDoor();
  // Only a position saved by Start is written back; otherwise triggerX_ could still be its default
  // 0.
  if (triggerKnown_ && trigger_) trigger_->GetComponent<Transform>()->position.x = triggerX_;
}

void VentSwitch::Dump(Json::Value& fields) const { fields["fired"] = fired; }

void VentSwitch::Uses(NameUses& out) const {
  for (const char* sound : {"SlidingDoor.wav", "Switch.wav"}) out.push_back({"sound", sound});
}
