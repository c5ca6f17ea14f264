// A disc of the given radius around the owner; every particle flies the same way,
// straight up for rotation 0, turning clockwise with the owner's rotation.
#pragma once
#include "graphics/Emitter.h"

class CircleEmitter : public Emitter {
 public:
  static constexpr const char* kTypeName = "CircleEmitter";

  // A copy (pool included) appended to the world list.
  Component* Clone() const override { return Registered(new CircleEmitter(*this)); }
  Component* CloneDetached() const override { return new CircleEmitter(*this); }
  const char* TypeName() const override { return kTypeName; }
  SpawnPlace SpawnPoint() override;

  float radius = 0.0f;  // "radius": of the spawn disc

 protected:
  std::vector<ShapeKey> ShapeKeys() override { return {{"radius", &radius}}; }
};
