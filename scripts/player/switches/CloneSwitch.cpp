// CloneSwitch: the clone on and off the friend's button.
#include "scripts/player/switches/CloneSwitch.h"

#include <json/value.h>

#include "graphics/SpriteRenderer.h"
#include "logic/Behaviour.h"
#include "objects/GameObject.h"
#include "objects/Level_Manager.h"
#include "scripts/kit/Cast.h"
#include "scripts/kit/Partner.h"
#include "scripts/player/switches/SwitchManager.h"
#include "sound/SoundComponent.h"

namespace {
constexpr const char* kUnit = "Clone_Switch";
}

void CloneSwitch::Start() {
  // The base class sets itself up first; the button's own state and its hidden sprite are applied
  // on top.
  Clone_Visible_Base::Start();
  occupants = 0;
  pressed = false;
  if (SpriteRenderer* sprite = owner->FindComponent<SpriteRenderer>()) sprite->visible = false;
}

// The flag and the picture change even without a manager, but the click and the door depend on
// one. Only pressing makes a sound; letting go is silent.
void CloneSwitch::SetPressed(bool on) {
  pressed = on;
  if (SpriteRenderer* sprite = owner->FindComponent<SpriteRenderer>())
    sprite->SetTexture(on ? "VentButtonDOWN" : "VentButton", false);
  auto* manager = FindPartnerScript<SwitchManager>(manager_, "Switch_Manager", reported_, kUnit, "the button opens nothing");
  if (!manager) return;
  if (on) {
    if (SoundComponent* sound = owner->FindComponent<SoundComponent>()) sound->PlaySound("Switch.wav");
    manager->OpenDoor();
  } else {
    manager->CloseDoor();
  }
}

void CloneSwitch::OnCollisionEnter(GameObject* other) {
  if (!cast::IsClone(other)) return;
  // Only the first contact presses. If the clone touches with two contacts, the count goes 1, 2,
  // and the button is let go when it returns through 1 to 0.
  if (++occupants == 1) SetPressed(true);
}

void CloneSwitch::OnCollisionExit(GameObject* other) {
  // An exit without a counted enter is ignored. At -1 the next enter would only reach 0, and the
  // button would not go down.
  if (!cast::IsClone(other) || occupants <= 0) return;
  if (--occupants == 0) SetPressed(false);
}

void CloneSwitch::Dump(Json::Value& fields) const {
  // The base class writes its fields first, so the dump holds both sets.
  Clone_Visible_Base::Dump(fields);
  fields["occupants"] = occupants;
  fields["pressed"] = pressed;
}
