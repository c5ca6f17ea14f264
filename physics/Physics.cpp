// The fixed-step loop, registration and integration. The collision pass is in Collision.
#include "physics/Physics.h"

#include <cmath>

#include "engine/Engine.h"
#include "engine/Fatal.h"
#include "engine/FixedStep.h"
#include "engine/Message.h"
#include "objects/GameObject.h"
#include "objects/Transform.h"
#include "physics/BoxCollider.h"
#include "physics/Collision.h"
#include "physics/RigidBody.h"

Physics* PHYSICS = nullptr;
float PHYSICS_ACCUMULATOR = 0.0f;

Physics::Physics() { PHYSICS = this; }

Physics::~Physics() {
  if (PHYSICS == this) PHYSICS = nullptr;
}

void Physics::Update(float dt) {
  if (!ENGINE->windowActive) return;
  PHYSICS_ACCUMULATOR += dt;
  // Single precision on purpose: from empty, a 50 ms frame runs two steps, not three.
  while (PHYSICS_ACCUMULATOR >= kFixedStep) {
    SyncTransforms();
    PHYSICS_ACCUMULATOR -= kFixedStep;
    Integrate();
    Collision::Pass(*this);
  }
}

void Physics::Clear() {
  RULE_CHECK(!walking_, "the lists cannot be emptied from a collision call");
  skipNextCollisionPass = true;
  colliders.clear();
  staticBodies.clear();
  dynamicBodies.clear();
  contacts.clear();
}

void Physics::SendMessage(Message* message) {
  switch (message->id) {
    case MessageId::LevelObjects:
      for (GameObject* object : static_cast<LevelObjectsMsg*>(message)->objects) {
        if (BoxCollider* box = object->FindComponent<BoxCollider>()) AddCollider(box);
        if (RigidBody* body = object->FindComponent<RigidBody>()) AddBody(body);
      }
      break;
    case MessageId::LevelClosed:
      ClearRegistrations();
      break;
    case MessageId::LevelSwitch:
      ClearContacts();
      break;
    default:
      break;
  }
}

void Physics::AddCollider(BoxCollider* collider) { colliders.push_back(collider); }

void Physics::AddBody(RigidBody* body) {
  if (body->mass == 0.0f) staticBodies.push_back(body);
  else dynamicBodies.push_back(body);
}

void Physics::ClearRegistrations() {
  RULE_CHECK(!walking_, "the lists cannot be emptied from a collision call");
  colliders.clear();
  staticBodies.clear();
  dynamicBodies.clear();
}

void Physics::ClearContacts() {
  RULE_CHECK(!walking_, "contacts cannot be dropped from a collision call");
  contacts.clear();
}

void Physics::SyncTransforms() {
  for (BoxCollider* collider : colliders)
    if (collider->active) collider->UpdateFromTransform();
  // Boxes first: this step's tests see the Transforms as the previous step left them,
  // and the Transforms then show the positions at the start of this step.
  for (const std::vector<RigidBody*>* list : {&dynamicBodies, &staticBodies}) {
    for (RigidBody* body : *list) {
      if (!body->active) continue;
      glm::vec3& at = body->owner->GetComponent<Transform>()->position;
      at.x = body->position.x;
      at.y = body->position.y;
    }
  }
}

void Physics::Integrate() {
  constexpr float h = kFixedStep;
  for (const std::vector<RigidBody*>* list : {&dynamicBodies, &staticBodies}) {
    for (RigidBody* body : *list) {
      if (!body->active) continue;
      body->previousPosition = body->position;
      body->position += body->velocity * h;
      body->velocity += (body->acceleration + body->force * body->inverseMass) * h;
      // The power is taken in double and narrowed; with the default 0.01 it leaves
      // about 0.926 of the velocity per step.
      body->velocity *= static_cast<float>(
          std::pow(static_cast<double>(body->damping), static_cast<double>(h)));
      const glm::vec2 v = body->velocity;
      if (v.x * v.x + v.y * v.y > maxSpeedSquared)
        body->velocity = v / std::sqrt(v.x * v.x + v.y * v.y) * maxSpeed;
      body->force = {0.0f, 0.0f};
    }
  }
}
