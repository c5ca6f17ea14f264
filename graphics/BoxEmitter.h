// A rectangle of size_X by size_Y centred on the owner; each particle flies away
// from the rectangle's lower-left corner, through its spawn point.
#pragma once
#include "graphics/Emitter.h"

class BoxEmitter : public Emitter {
 public:
  static constexpr const char* kTypeName = "BoxEmitter";

  // A copy (pool included) appended to the world list.
  Component* Clone() const override { return Registered(new BoxEmitter(*this)); }
  Component* CloneDetached() const override { return new BoxEmitter(*this); }
  const char* TypeName() const override { return kTypeName; }
  SpawnPlace SpawnPoint() override;

  float sizeX = 0.0f;  // "size_X": width of the spawn rectangle
  float sizeY = 0.0f;  // "size_Y": height

 protected:
  std::vector<ShapeKey> ShapeKeys() override { return {{"size_X", &sizeX}, {"size_Y", &sizeY}}; }
};
