// An axis-aligned box in world units (y up): its centre, its full size and the four
// corners the overlap test reads. A box ignores the Transform's rotation and scale.
#pragma once
#include <glm/vec2.hpp>

#include <array>
#include <cstdint>

#include "physics/Shape.h"

class Box : public Shape {
 public:
  static constexpr int32_t vertexCount = 4;

  // Recomputes the corners from center and size.
  void UpdateVertices();
  // The distances between corners 0 and 1 and between corners 1 and 2: the width and
  // height the collision response works with.
  float Width() const;
  float Height() const;

  glm::vec2 center{0.0f};
  // 0 top-left, 1 top-right (the maximum corner), 2 bottom-right, 3 bottom-left (the
  // minimum corner). Always recomputed together from center and size.
  std::array<glm::vec2, vertexCount> vertices{};
  glm::vec2 offset{0.0f};  // centre minus the owner's Transform position; y up
  glm::vec2 size{0.0f};    // full width and height
};
