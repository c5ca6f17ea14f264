// The base of the collider components: a shape that follows its owner's Transform.
#pragma once
#include "objects/Component.h"

class Collider : public Component {
 public:
  explicit Collider(ComponentType type) : Component(type) {}
  // Moves the shape to the owner's Transform position plus the shape's offset.
  virtual void UpdateFromTransform() = 0;
};
