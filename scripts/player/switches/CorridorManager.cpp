// CorridorManager: one stage, one hint, a door that vanishes.
#include "scripts/player/switches/CorridorManager.h"

#include "graphics/SpriteRenderer.h"
#include "objects/GameObject.h"
#include "objects/Transform.h"
#include "physics/RigidBody.h"
#include "scripts/kit/Partner.h"
#include "sound/SoundComponent.h"

// Sets up the shared lock with one stage, switches 0 and 1 held together, and one failure counter.
// The lock calls back into CountFailure for the hint and into Open for the door, which turns
// transparent and stops blocking.
void CorridorManager::Start() {
  unit_ = "CorridorManager";
  SetUp({{0, 1}}, 1, {"Switch0", "Switch1"});
}

int CorridorManager::CountFailure() {
  // The count includes this failure, so with kHintAt at 4 the hint comes with the fourth; the
  // equality test keeps the fifth quiet.
  const int n = ++failures[0];
  if (n == kHintAt) ShowHint("Hint 1");
  return n;
}

void CorridorManager::Open() {
  if (SpriteRenderer* sprite = owner->FindComponent<SpriteRenderer>()) sprite->color.a = 0.0f;
  if (RigidBody* body = owner->FindComponent<RigidBody>()) body->ghost = true;
  if (GameObject* remark = FindPartner(remark_, "Front Door", once_, unit_, "its remark stays"))
    remark->GetComponent<Transform>()->position.y = kRemarkAwayY;
  if (SoundComponent* sound = owner->FindComponent<SoundComponent>()) sound->PlaySound("SlidingDoor.wav");
}

void CorridorManager::Uses(NameUses& out) const {
  for (const char* sound : {"SlidingDoor.wav"}) out.push_back({"sound", sound});
}
