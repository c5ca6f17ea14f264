// FloorSwitch: stepping on and off, the press animation and the hold.
#include "scripts/player/switches/FloorSwitch.h"

#include <json/value.h>

#include "engine/InputSys.h"
#include "graphics/SpriteRenderer.h"
#include "objects/GameObject.h"
#include "objects/Level_Manager.h"
#include "platform/Keys.h"
#include "scripts/kit/Cast.h"
#include "scripts/narrative/NameNumber.h"
#include "sound/SoundComponent.h"

namespace {

// Turns stepping on into a single delivered press. OnCollisionEnter counts the character and
// starts a non-looping animation; OnCollisionPersist waits for it to stop and calls PressEnded,
// where the concrete switch sets consumed; OnCollisionExit calls Released once nobody is left. A
// delivered switch stays down until Raise clears it.
constexpr size_t kNumberAt = 6;  // "Switch" followed by the number

// Only a character holds a switch down: another body crossing it (a walker, a pushed
// cupboard) would keep it pressed for good, since only characters are counted off.
bool IsCharacter(const GameObject* other) {
  return cast::IsHeroOrClone(other);
}

}  // namespace

SpriteRenderer* FloorSwitch::Sprite() const { return owner->GetComponent<SpriteRenderer>(); }

void FloorSwitch::Start() {
  occupants = 0;
  hintShown = awaitingX = false;
  restTexture = Sprite()->GetName();
}

void FloorSwitch::ReadIndex() {
  if (indexRead_) return;
  indexRead_ = true;
  // "Switch3" gives 3; a name without a number gives -1, which the concrete switches check before
  // they deliver.
  switchIndex = NameNumber::IntAt(owner->name, kNumberAt).value_or(-1);
  if (switchIndex < 0)
    once_.Report("index", "FloorSwitch", LevelSubject(),
                 "\"%s\" has no switch number after \"Switch\"; its presses deliver nothing",
                 owner->name.c_str());
}

void FloorSwitch::OnLevelStart() { occupants = 0; }

void FloorSwitch::OnCollisionEnter(GameObject* other) {
  if (!IsCharacter(other)) return;
  if (occupants < kMaxOccupants) ++occupants;
  // The character is counted before this return, so a delivered switch still notices when its last
  // occupant leaves.
  if (consumed) return;
  if (SoundComponent* sound = owner->FindComponent<SoundComponent>()) sound->PlaySound("Switch.wav");
  SpriteRenderer* sprite = Sprite();
  // After a reset OnLevelStart and the first contacts can come before Start.
  if (restTexture.empty()) restTexture = sprite->GetName();
  // A second character stepping on is heard but does not restart the running animation.
  if (pressed || sprite->GetName().find("BtnAnim") != std::string::npos) return;
  // The resting name's first three characters select the matching animation, so restTexture must
  // be filled before this line replaces the picture.
  sprite->SetTexture(restTexture.substr(0, 3) + "BtnAnim", true);
  sprite->play = true;
  sprite->loop = false;
  sprite->frameTime = kFrameTime;
  pressed = true;
}

void FloorSwitch::OnCollisionPersist(GameObject* other) {
  if (!IsCharacter(other) || !pressed || consumed) return;
  holdTime += 1.0f / 60.0f;
  // A sprite that is not playing counts as a finished animation, so a subclass that pauses it must
  // hold back in PressEnded itself.
  if (!Sprite()->play) PressEnded();
  if (!consumed) WhileHeld();
}

void FloorSwitch::Update() {
  if (awaitingX && IsKeyDown(keys::kKeyX)) {
    Sprite()->play = true;
    awaitingX = false;
  }
}

void FloorSwitch::OnCollisionExit(GameObject* other) {
  if (!IsCharacter(other)) return;
  if (occupants > 0) --occupants;
  if (occupants != 0) return;
  // An undelivered press is dropped here, while a delivered one keeps its picture and flags.
  // Released follows in both cases.
  if (!consumed) Raise();
  Released();
}

void FloorSwitch::Raise() {
  SpriteRenderer* sprite = Sprite();
  if (restTexture.empty()) restTexture = sprite->GetName();
  sprite->SetTexture(restTexture, false);
  sprite->play = false;
  pressed = consumed = false;
  holdTime = 0.0f;
}

void FloorSwitch::Dump(Json::Value& fields) const {
  fields["occupants"] = occupants;
  fields["pressed"] = pressed;
  fields["consumed"] = consumed;
  fields["holdTime"] = holdTime;
  fields["hintShown"] = hintShown;
  fields["awaitingX"] = awaitingX;
  fields["switchIndex"] = switchIndex;
}

void FloorSwitch::Uses(NameUses& out) const {
  for (const char* sound : {"Switch.wav"}) out.push_back({"sound", sound});
}
