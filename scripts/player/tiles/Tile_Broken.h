// Script "Tile_Broken": a hole from the start. Walking into it is a fall, handled by the
// room's "TileManager" like a collapsed tile.
#pragma once
#include "logic/MonoBehaviour.h"

class GameObject;

class Tile_Broken : public Script<Tile_Broken> {
 public:
  void Start() override;
  void Update() override {}
  void OnCollisionEnter(GameObject* other) override;
  void Dump(Json::Value& fields) const override;

  GameObject* tileManager = nullptr;  // "TileManager"; may be null
};
