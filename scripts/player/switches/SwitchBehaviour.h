// Script "Switch" (class SwitchBehaviour): a pressure mat that arms the door "Door1"
// while the hero or his clone stands on it. With both on it, the door stays armed until
// the last one steps off.
#pragma once
#include "engine/Diagnostic.h"
#include "logic/MonoBehaviour.h"

class GameObject;

class SwitchBehaviour : public Script<SwitchBehaviour> {
 public:
  void Start() override;
  void Update() override {}
  void OnCollisionEnter(GameObject* other) override;
  void OnCollisionExit(GameObject* other) override;
  void Dump(Json::Value& fields) const override;

  int occupants = 0;

 private:
  void Set(bool down);
  GameObject* door_ = nullptr;
  DiagnoseOnce once_;
};
