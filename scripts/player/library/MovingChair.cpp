// MovingChair: the chair that follows the hero.
#include "scripts/player/library/MovingChair.h"

#include <json/value.h>

#include "objects/GameObject.h"
#include "objects/Level_Manager.h"
#include "physics/RigidBody.h"
#include "scripts/kit/Cast.h"

// Each touch by the hero takes kPush off the x velocity of "Chair_8", so pushes in quick
// succession add up. Without the chair or its body, nothing is pushed or counted.
void MovingChair::OnCollisionEnter(GameObject* other) {
  if (!cast::IsHero(other)) return;
  GameObject* chair = FindObject("Chair_8");
  auto* body = chair ? chair->FindComponent<RigidBody>() : nullptr;
  if (!body) return;
  body->mass = 1.0f;
  body->velocity.x -= kPush;
  ++pushes;
}

void MovingChair::Dump(Json::Value& fields) const { fields["pushes"] = pushes; }
