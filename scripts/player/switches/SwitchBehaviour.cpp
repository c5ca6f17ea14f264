// SwitchBehaviour: the mat and its door.
#include "scripts/player/switches/SwitchBehaviour.h"

#include <json/value.h>

#include "graphics/SpriteRenderer.h"
#include "objects/GameObject.h"
#include "scripts/kit/Cast.h"
#include "scripts/kit/Partner.h"
#include "scripts/player/switches/DoorBehaviour.h"

// Counts the characters on the mat and calls Set only when the count leaves or returns to zero.
// Set changes the mat's picture, then the door's armed flag and picture.
void SwitchBehaviour::Start() {
  occupants = 0;
  door_ = nullptr;
}

void SwitchBehaviour::Set(bool down) {
  if (SpriteRenderer* sprite = owner->FindComponent<SpriteRenderer>())
    sprite->SetTexture(down ? "CensorMat_Down" : "CensorMat", false);
  auto* door = FindPartnerScript<DoorBehaviour>(door_, "Door1", once_, "Switch", "the mat arms no door");
  if (!door) return;
  door->armed = down;
  SpriteRenderer* sprite = door->owner->FindComponent<SpriteRenderer>();
  if (!sprite) return;
  // Disarming puts the red light back at once; arming starts the animation only if the door does
  // not show it already.
  if (!down) {
    sprite->SetTexture("DoorRedLight", false);
  } else if (sprite->name != "Door_Anim") {
    sprite->SetTexture("Door_Anim", true);
    sprite->play = true;
  }
}

void SwitchBehaviour::OnCollisionEnter(GameObject* other) {
  if (!cast::IsHeroOrClone(other)) return;
  // With hero and clone the count runs 1, 2, 1, 0: the first step arms the door, the last disarms
  // it, and those between change nothing.
  if (++occupants == 1) Set(true);
}

void SwitchBehaviour::OnCollisionExit(GameObject* other) {
  if (!cast::IsHeroOrClone(other) || occupants <= 0) return;
  if (--occupants == 0) Set(false);
}

void SwitchBehaviour::Dump(Json::Value& fields) const { fields["occupants"] = occupants; }
