// Particles start at the owner and fly in a fan of whole degrees: angle - spread/2 up
// to (not including) angle + spread/2.
#pragma once
#include "graphics/Emitter.h"

class ConeEmitter : public Emitter {
 public:
  static constexpr const char* kTypeName = "ConeEmitter";

  // A copy (pool included) appended to the world list.
  Component* Clone() const override { return Registered(new ConeEmitter(*this)); }
  Component* CloneDetached() const override { return new ConeEmitter(*this); }
  const char* TypeName() const override { return kTypeName; }
  SpawnPlace SpawnPoint() override;

  float angle = 0.0f;   // "angle": centre of the fan, degrees
  float spread = 0.0f;  // "spread": width of the fan, degrees

 protected:
  std::vector<ShapeKey> ShapeKeys() override { return {{"angle", &angle}, {"spread", &spread}}; }
};
