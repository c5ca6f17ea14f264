// A circle in world units. Circles are read and copied but take part in no test.
#pragma once
#include <glm/vec2.hpp>

#include "physics/Shape.h"

class Circle : public Shape {
 public:
  float radius = 1.0f;
  glm::vec2 center{0.0f};
  glm::vec2 offset{0.0f};  // centre minus the owner's Transform position; y up
};
