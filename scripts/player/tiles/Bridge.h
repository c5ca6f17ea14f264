// Script "Bridge": the planks over a drop. Whoever stands on them is told to the room's
// "Bridge_Manager", so that the drop under them does not count.
#pragma once
#include "engine/Diagnostic.h"
#include "logic/MonoBehaviour.h"

class GameObject;

class Bridge : public Script<Bridge> {
 public:
  void Start() override;
  void Update() override {}
  void OnCollisionEnter(GameObject* other) override;
  void OnCollisionExit(GameObject* other) override;
  void Dump(Json::Value& fields) const override;

  GameObject* bridgeManager = nullptr;  // "Bridge_Manager"

 private:
  void Report(GameObject* other, bool on);
  DiagnoseOnce once_;
};
