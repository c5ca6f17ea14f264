// A circle collider. Level data may list it and it is read and copied, but Physics
// never registers it and no test uses it: collision is boxes only.
#pragma once
#include "physics/Circle.h"
#include "physics/Collider.h"

class CircleCollider final : public Collider {
 public:
  static constexpr ComponentType kType = ComponentType::CircleCollider;
  static constexpr const char* kTypeName = "CircleCollider";

  CircleCollider() : Collider(kType) {}

  // Keys: "CircleCollider": {"radius", "center": [x, y], "xOff", "yOff"}; the
  // instance's block wins as a whole. yOff is negated; the centre is shifted by the
  // offset.
  void Serialize(const Json::Value& archetype, const Json::Value& instance) override;
  void Serialize(const Json::Value& value) override;
  void SerializeFile(const std::string& path) override;
  // Plain copies: owner, flags and values all kept. Neither registers.
  Component* Clone() const override { return new CircleCollider(*this); }
  Component* CloneDetached() const override { return new CircleCollider(*this); }
  const char* TypeName() const override { return kTypeName; }

  // centre = the owner's Transform position + offset. Nothing calls it.
  void UpdateFromTransform() override;

  Circle circle;
  bool colliding = false;
};
