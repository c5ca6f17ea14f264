// Circle collider reading and placement.
#include "physics/CircleCollider.h"

#include "engine/Fatal.h"
#include "objects/GameObject.h"
#include "objects/JsonRead.h"
#include "objects/Transform.h"

namespace {
using J = JsonRead;
}  // namespace

// Picks one whole source and hands it to the overload below. An instance block that gives just a
// radius therefore takes neither centre nor offset from the archetype.
void CircleCollider::Serialize(const Json::Value& archetype, const Json::Value& instance) {
  Serialize(J::Has(instance, "CircleCollider") ? instance : archetype);
}

void CircleCollider::Serialize(const Json::Value& value) {
  const Json::Value& block = J::Object(value, "CircleCollider");
  circle.radius = J::Float(block, "radius");
  const Json::Value& center = J::Array(block, "center");
  // Coordinates absent from the array become 0, as in BoxCollider::Read.
  circle.center.x = center.size() > 0 ? J::AsFloat(center[0], "center") : 0.0f;
  circle.center.y = center.size() > 1 ? J::AsFloat(center[1], "center") : 0.0f;
  circle.offset = {J::Float(block, "xOff"), -J::Float(block, "yOff")};
  // Uses the offset after its y was negated: center [0, 0] with yOff 5 ends at y -5.
  circle.center += circle.offset;
}

void CircleCollider::SerializeFile(const std::string& path) {
  SerializeFromFile(path, "Collision");
}

// Needs an owner with a Transform; the radius is left unscaled.
void CircleCollider::UpdateFromTransform() {
  const glm::vec3& at = owner->GetComponent<Transform>()->position;
  circle.center = {at.x + circle.offset.x, at.y + circle.offset.y};
}
