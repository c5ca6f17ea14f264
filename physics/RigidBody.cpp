// Rigid body reading and copying.
#include "physics/RigidBody.h"

#include "engine/Fatal.h"
#include "objects/GameObject.h"
#include "objects/JsonRead.h"
#include "objects/Transform.h"

namespace {

using J = JsonRead;

Json::Value Vec2Value(const glm::vec2& v) {
  Json::Value out(Json::objectValue);
  out["x"] = v.x;
  out["y"] = v.y;
  return out;
}

}  // namespace

// Needs an owner that has a Transform. The z coordinate is dropped, and previousPosition keeps its
// old value until the next integration step.
void RigidBody::SyncFromTransform() {
  const glm::vec3& at = owner->GetComponent<Transform>()->position;
  position = {at.x, at.y};
}

void RigidBody::Read(const Json::Value& massBlock, const Json::Value& ghostBlock,
                     const Json::Value& archetypeBlock) {
  mass = J::Float(massBlock, "Mass");
  ghost = J::Bool(ghostBlock, "Ghost");
  friction = J::Float(archetypeBlock, "Friction");
  restitution = J::Float(archetypeBlock, "Restitution");
  // Mass 4 gives 0.25. Mass 0 is kept out of the division and gives 0, so in Physics::Integrate a
  // force adds nothing to such a body, though its velocity and acceleration still act.
  inverseMass = mass == 0.0f ? 0.0f : 1.0f / mass;
}

void RigidBody::Serialize(const Json::Value& archetype, const Json::Value& instance) {
  SyncFromTransform();
  const Json::Value& fallback = J::Object(archetype, "RigidBody");
  if (!J::Has(instance, "RigidBody")) {
    Read(fallback, fallback, fallback);
    return;
  }
  const Json::Value& own = J::Object(instance, "RigidBody");
  // The block is chosen separately for each key: an instance with just "Mass": 2 over an archetype
  // with "Mass": 5 and "Ghost": true ends with mass 2 and ghost true.
  Read(J::Has(own, "Mass") ? own : fallback, J::Has(own, "Ghost") ? own : fallback, fallback);
}

void RigidBody::Serialize(const Json::Value& value) {
  SyncFromTransform();
  const Json::Value& block = J::Object(value, "RigidBody");
  Read(block, block, block);
}

void RigidBody::SerializeFile(const std::string& path) {
  SerializeFromFile(path, "RigidBody");
}

RigidBody* RigidBody::Copy() const {
  // The member-wise copy also brings over the source's owner pointer, flags and contact record, so
  // these are reset below. The caller must set an owner before the body is synced or stepped,
  // because both reach the Transform through it.
  auto* copy = new RigidBody(*this);
  copy->owner = nullptr;
  copy->active = true;
  copy->savedActive = true;
  copy->contactNormal = {0.0f, 0.0f};
  copy->penetration = 0.0f;
  return copy;
}

void RigidBody::Dump(Json::Value& out) const {
  out["position"] = Vec2Value(position);
  out["velocity"] = Vec2Value(velocity);
  out["mass"] = mass;
  out["ghost"] = ghost;
}
