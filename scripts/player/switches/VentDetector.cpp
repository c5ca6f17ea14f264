// VentDetector: crossings of the strip.
#include "scripts/player/switches/VentDetector.h"

#include <json/value.h>
#include <string>

#include "objects/GameObject.h"
#include "objects/Transform.h"
#include "physics/RigidBody.h"
#include "scripts/kit/Cast.h"
#include "scripts/player/PlayerBehaviour.h"
#include "scripts/kit/Partner.h"
#include "scripts/player/switches/VentManager.h"

namespace {
// Turns a character's exit from the strip into a front-or-behind decision for VentManager, by
// comparing the leaver's y with the strip's own. While no clone is active, contact with the clone
// moves it to the origin instead, and parkedClone then makes the next character exit count as that
// removal and not as a crossing.
constexpr const char* kUnit = "VentDetector";
}

void VentDetector::OnCollisionExit(GameObject* other) {
  if (!cast::IsHeroOrClone(other)) return;
  if (parkedClone) {
    parkedClone = false;
    return;
  }
  VentManager* manager = FindPartnerScript<VentManager>(manager_, "BG", once_, kUnit, "no depth change");
  PlayerBehaviour* hero = FindPartnerScript<PlayerBehaviour>(player_, cast::kHero, once_, kUnit, "no depth change");
  if (!manager || !hero) return;
  const float y = owner->GetComponent<Transform>()->position.y;
  const float leaverY = other->GetComponent<Transform>()->position.y;
  // With the strip at y 100, a leaver at 160 gives 106.7 and counts as behind; one at 150 gives
  // 96.7 and counts as in front.
  manager->SetBehind(leaverY - VentManager::kLine > y, hero->cloneActive);
}

void VentDetector::OnCollisionPersist(GameObject* other) {
  if (!cast::IsClone(other)) return;
  PlayerBehaviour* hero = FindPartnerScript<PlayerBehaviour>(player_, cast::kHero, once_, kUnit, "the parked clone stays");
  if (!hero || hero->cloneActive) return;
  parkedClone = true;
  other->GetComponent<Transform>()->position.x = 0.0f;
  other->GetComponent<Transform>()->position.y = 0.0f;
  // The body holds a position of its own, so it is moved along with the Transform.
  if (RigidBody* body = other->FindComponent<RigidBody>()) body->position = {0.0f, 0.0f};
}

void VentDetector::Dump(Json::Value& fields) const { fields["parkedClone"] = parkedClone; }
