// A disc of the given radius around the owner; particles fly outward from its centre.
#pragma once
#include "graphics/Emitter.h"

class SphereEmitter : public Emitter {
 public:
  static constexpr const char* kTypeName = "SphereEmitter";

  // A copy (pool included) appended to the world list.
  Component* Clone() const override { return Registered(new SphereEmitter(*this)); }
  Component* CloneDetached() const override { return new SphereEmitter(*this); }
  const char* TypeName() const override { return kTypeName; }
  SpawnPlace SpawnPoint() override;

  float radius = 0.0f;  // "radius": of the spawn disc

 protected:
  std::vector<ShapeKey> ShapeKeys() override { return {{"radius", &radius}}; }
};
