// Script "Bridge_Void": the drop under and around a bridge. Stepping over its edge takes
// the hero's control at once (nobody walks on over a drop); the room's "Bridge_Manager"
// then decides, in its own step, whether planks hold him or he falls.
#pragma once
#include "engine/Diagnostic.h"
#include "logic/MonoBehaviour.h"

class GameObject;
class Bridge_Manager;

class Bridge_Void : public Script<Bridge_Void> {
 public:
  void Start() override;
  void Update() override {}
  void OnCollisionEnter(GameObject* other) override;
  void OnCollisionExit(GameObject* other) override;
  void Dump(Json::Value& fields) const override;

  GameObject* bridgeManager = nullptr;  // "Bridge_Manager"

 private:
  Bridge_Manager* Manager();
  DiagnoseOnce once_;
};
