// A box that follows its owner's Transform and takes part in the collision pass. A box
// whose owner has no RigidBody is a trigger area: it reports touches and never pushes.
#pragma once
#include "physics/Box.h"
#include "physics/Collider.h"

class BoxCollider final : public Collider {
 public:
  static constexpr ComponentType kType = ComponentType::BoxCollider;
  static constexpr const char* kTypeName = "BoxCollider";

  // The prototype: centre (0.5, 0.5), corners of the unit square, size 100 x 100.
  BoxCollider();

  // Keys: "BoxCollider": {"center": [x, y], "xOff", "yOff", "xScale", "yScale"}. With
  // an instance block, "center", the offset pair (by "xOff") and the size pair (by
  // "xScale") each come from the instance when it writes them, else from the
  // archetype. yOff is negated (file y grows downward); the centre is then shifted by
  // the offset. The first physics step replaces the centre anyway.
  void Serialize(const Json::Value& archetype, const Json::Value& instance) override;
  void Serialize(const Json::Value& value) override;
  void SerializeFile(const std::string& path) override;
  // Copies of the box with fresh flags, no owner and colliding false; neither
  // registers: the caller sets the owner and calls PHYSICS->AddCollider.
  Component* Clone() const override { return Copy(); }
  Component* CloneDetached() const override { return Copy(); }
  const char* TypeName() const override { return kTypeName; }
  void Dump(Json::Value& out) const override;

  // centre = the owner's Transform position + offset; corners recomputed.
  void UpdateFromTransform() override;

  Box box;
  bool colliding = false;  // the result of the last test of the pass involving this box

 private:
  // Reads the three groups from their chosen blocks, then shifts and rebuilds.
  void Read(const Json::Value& centerBlock, const Json::Value& offsetBlock,
            const Json::Value& sizeBlock);
  BoxCollider* Copy() const;
};
