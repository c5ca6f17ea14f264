// Placement: Transform and body moved together.
#include "scripts/rooms/library/Placement.h"

#include "objects/GameObject.h"
#include "objects/Transform.h"
#include "physics/RigidBody.h"

// Puts an object at a new place by writing both its Transform and its body; MoveBy adds an offset
// and goes through MoveTo.
void Placement::MoveTo(GameObject* object, float x, float y) {
  if (!object) return;
  if (auto* t = object->FindComponent<Transform>()) {
    t->position.x = x;
    t->position.y = y;
  }
  if (auto* body = object->FindComponent<RigidBody>()) {
    body->position = {x, y};
    // Matches the new place, so the jump leaves no difference between the two positions.
    body->previousPosition = body->position;
  }
}

void Placement::MoveBy(GameObject* object, float dx, float dy) {
  if (!object) return;
  auto* t = object->FindComponent<Transform>();
  if (!t) return;
  MoveTo(object, t->position.x + dx, t->position.y + dy);
}
