// Placement of an object: position (z orders drawing), scale (a sprite's drawn size)
// and rotation in degrees about the screen normal. No system serves it.
#pragma once
#include <glm/vec3.hpp>

#include "objects/Component.h"

class Transform final : public Component {
 public:
  static constexpr ComponentType kType = ComponentType::Transform;
  static constexpr const char* kTypeName = "Transform";

  Transform() : Component(kType) {}

  // Keys: "Transform": {"position": {x, y, z}, "rotation", "scale": {x, y, z}} and, on
  // the entry itself, "UI" and "Parent": {"Offset": {x, y}}. The instance overrides the
  // archetype block by block (position, rotation, scale). A UI entry with a "Parent" is
  // placed by the parent offset. y is negated: file y grows downward.
  void Serialize(const Json::Value& archetype, const Json::Value& instance) override;
  // The same keys from one value; nothing negated.
  void Serialize(const Json::Value& value) override;
  void SerializeFile(const std::string& path) override;
  Component* Clone() const override { return new Transform(*this); }
  Component* CloneDetached() const override { return new Transform(*this); }
  const char* TypeName() const override { return kTypeName; }
  void Dump(Json::Value& out) const override;
  // {"x", "y", "z"} for state dumps.
  static Json::Value Vec3Value(const glm::vec3& v);

  glm::vec3 position{0.0f};
  glm::vec3 scale{0.0f};
  float rotation = 0.0f;  // degrees
};
