// Script "TileBehavior": a floor tile that cracks under a walker, one stage a second,
// collapses after three, and always gives way once its last walker has left. A walker on
// the hole, or on the tile when it collapses, falls and is sent back by the
// "TileManager", which restores every hole after the fall.
#pragma once
#include "logic/MonoBehaviour.h"

class GameObject;
class TileManager;

class Tile : public Script<Tile> {
 public:
  static constexpr float kCrackSeconds = 1.0f;     // per crack stage
  static constexpr int kLastCrackCell = 2;         // cells 0..2 crack; 3, 4 fall; 5 the hole
  static constexpr float kCollapseFrameTime = 0.1f;  // seconds a cell of the collapse

  void Start() override;
  // The sounds and music it plays by name, for the level check.
  void Uses(NameUses& out) const override;
  void Update() override;
  void OnCollisionEnter(GameObject* other) override;
  void OnCollisionExit(GameObject* other) override;
  // Contacts are dropped without exit calls when the level is left; nobody stands here
  // on the way back in.
  void OnLevelStart() override { occupants = 0; }
  void Dump(Json::Value& fields) const override;

  // The collapse: the hole opens.
  void Break();
  // Whole again, from the first cell, nobody on it.
  void ResetTile();

  float crackTimer = 0.0f;  // seconds stood on the current crack stage
  GameObject* tileManager = nullptr;  // "TileManager"; may be null
  int occupants = 0;   // walkers on the tile, never below 0
  bool broken = false;  // has given way; counts no more walkers
  bool fallen = false;  // is a hole

 private:
  TileManager* Manager();
  void Fall();
};
