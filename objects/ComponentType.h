// Component type ids, as level data and the typed lookups know them.
#pragma once
#include <cstdint>

enum class ComponentType : int32_t {
  None = 0,
  Transform = 1,
  BoxCollider = 2,
  SpriteRenderer = 3,
  CircleCollider = 4,
  RigidBody = 5,
  TextRenderer = 6,
  Behaviour = 7,
  SoundComponent = 8,
  Emitter = 9,  // all four emitter shapes
  TextData = 10,
};
