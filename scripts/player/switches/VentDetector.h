// The strip under the grille and the outlet ("VentDetector"): a character leaving it
// upwards is behind the wall, downwards in front of it. It also keeps the parked clone
// (not out, but still an object in the room) from sitting in the strip.
#pragma once
#include "engine/Diagnostic.h"
#include "logic/MonoBehaviour.h"

class GameObject;

class VentDetector : public Script<VentDetector> {
 public:
  void Start() override {}
  void Update() override {}
  void OnCollisionPersist(GameObject* other) override;
  void OnCollisionExit(GameObject* other) override;
  void Dump(Json::Value& fields) const override;

  bool parkedClone = false;  // the parked clone was moved out: its exit is not a crossing

 private:
  GameObject* manager_ = nullptr;  // "BG"
  GameObject* player_ = nullptr;   // "Player"
  DiagnoseOnce once_;
};
