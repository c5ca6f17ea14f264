// The base of the collision shapes. Shapes are plain values held by their colliders;
// only boxes take part in the collision pass.
#pragma once

class Shape {
 public:
  virtual ~Shape() = default;
};
