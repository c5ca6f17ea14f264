// The collision pass, the overlap test and the impulse response.
#include "physics/Collision.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>

#include "engine/Message.h"
#include "objects/GameObject.h"
#include "physics/BoxCollider.h"
#include "physics/Physics.h"
#include "physics/RigidBody.h"

bool Collision::Overlap(const Box& a, const Box& b) {
  // Vertex 1 is a box's maximum corner, vertex 3 its minimum.
  const bool separate = b.vertices[3].x > a.vertices[1].x || a.vertices[3].x > b.vertices[1].x ||
                        b.vertices[3].y > a.vertices[1].y || a.vertices[3].y > b.vertices[1].y;
  return !separate;
}

bool Collision::Unpushed(const Physics& physics, const GameObject* a, const GameObject* b) {
  for (const auto& [first, second] : physics.unpushedPairs)
    if ((a->name == first && b->name == second) || (a->name == second && b->name == first))
      return true;
  return false;
}

void Collision::Respond(RigidBody& a, RigidBody& b) {
  const Box& boxA = a.owner->GetComponent<BoxCollider>()->box;
  const Box& boxB = b.owner->GetComponent<BoxCollider>()->box;
  const float dx = boxB.center.x - boxA.center.x;
  const float dy = boxB.center.y - boxA.center.y;
  const float overlapX = boxB.Width() / 2.0f + boxA.Width() / 2.0f - std::fabs(dx);
  const float overlapY = boxB.Height() / 2.0f + boxA.Height() / 2.0f - std::fabs(dy);

  // The normal points from a toward b; a tie pushes along y.
  glm::vec2 n;
  float depth;
  if (overlapY > overlapX) {
    n = {dx < 0.0f ? -1.0f : 1.0f, 0.0f};
    depth = overlapX;
  } else {
    n = {0.0f, dy < 0.0f ? -1.0f : 1.0f};
    depth = overlapY;
  }
  b.contactNormal = n;
  b.penetration = depth;

  const float rel = glm::dot(b.velocity - a.velocity, n);
  if (rel > 0.0f) return;  // already separating: no correction either
  const float e = std::min(a.restitution, b.restitution);
  const float s = a.inverseMass + b.inverseMass;
  // Inverse masses that cancel (masses 1 and -1), or a moving body that never read its
  // mass (inverse mass 0) against a static one: no response rather than a division by
  // zero that would put NaN into both positions. The messages have already gone out.
  if (s == 0.0f) return;
  const float j = -(1.0f + e) * rel / s;

  const float c = std::max(depth - kSlop, 0.0f) / s * kShare;
  a.position -= n * c * a.inverseMass;
  b.position += n * c * b.inverseMass;

  a.velocity -= n * j * a.inverseMass * (a.inverseMass / s);
  b.velocity += n * j * b.inverseMass * (b.inverseMass / s);
}

void Collision::TestPair(Physics& physics, RigidBody& body, BoxCollider& other) {
  GameObject* self = body.owner;
  GameObject* them = other.owner;
  RigidBody* ra = self->FindComponent<RigidBody>();
  RigidBody* rb = them->FindComponent<RigidBody>();

  // A static first body ignores triggers; a ghost ignores boxes of static bodies.
  if (!rb && ra->mass == 0.0f) return;
  if (rb && ((ra->mass == 0.0f && rb->mass == 0.0f) || (ra->mass == 0.0f && rb->ghost) ||
             (ra->ghost && rb->mass == 0.0f)))
    return;

  // Every moving body needs a box: a missing one is a fatal data error naming the object.
  BoxCollider& own = *self->GetComponent<BoxCollider>();
  if (!Overlap(own.box, other.box)) {
    own.colliding = false;
    other.colliding = false;
    return;
  }
  own.colliding = true;
  other.colliding = true;

  if (physics.contacts.Has(self, them)) {
    OnCollisionPersists_msg message(self, them);
    Broadcast(&message);
  } else {
    physics.contacts.Add(self, them);
    OnCollision_msg message(self, them);
    Broadcast(&message);
  }

  if (rb && !ra->ghost && !rb->ghost && !Unpushed(physics, self, them)) Respond(*ra, *rb);
}

void Collision::ExitPass(Physics& physics) {
  std::vector<Contact> ended;
  for (const Contact& pair : physics.contacts) {
    // Pairs are only made from box owners, and components are never removed.
    BoxCollider& p = *pair.first->GetComponent<BoxCollider>();
    BoxCollider& q = *pair.second->GetComponent<BoxCollider>();
    const bool touching = Overlap(p.box, q.box);
    p.colliding = touching;
    q.colliding = touching;
    if (!touching || !p.active || !q.active) ended.push_back(pair);
  }
  // Exit calls run after the walk, so a script reacting to one never sees the list
  // half-changed; the ended pairs leave it together after their messages.
  for (const Contact& pair : ended) {
    OnCollisionExit_msg message(pair.first, pair.second);
    Broadcast(&message);
  }
  physics.contacts.Remove(ended);
}

void Collision::Pass(Physics& physics) {
  if (physics.skipNextCollisionPass) {
    physics.skipNextCollisionPass = false;
    return;
  }
  physics.walking_ = true;
  // Bodies and boxes registered by a script during the pass wait for the next one.
  const size_t bodyCount = physics.dynamicBodies.size();
  const size_t colliderCount = physics.colliders.size();
  for (size_t i = 0; i < bodyCount; ++i) {
    RigidBody& body = *physics.dynamicBodies[i];
    if (!body.active) continue;
    for (size_t k = 0; k < colliderCount; ++k) {
      BoxCollider& other = *physics.colliders[k];
      if (!other.active || other.owner == body.owner) continue;
      TestPair(physics, body, other);
    }
  }
  ExitPass(physics);
  physics.walking_ = false;
}
