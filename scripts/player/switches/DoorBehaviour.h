// Script "Door" (class DoorBehaviour): the last door of an old test room. Its mat
// ("Switch") arms it; walked into while armed, it puts the end-of-game notice on the
// camera's text.
#pragma once
#include "engine/Diagnostic.h"
#include "logic/MonoBehaviour.h"

class GameObject;

class DoorBehaviour : public Script<DoorBehaviour> {
 public:
  static constexpr const char* kNotice = "The door gives way to the morning light.\nThank you for playing!";

  void Start() override;
  void Update() override {}
  void OnCollisionEnter(GameObject* other) override;
  void Dump(Json::Value& fields) const override;

  bool armed = false;

 private:
  GameObject* camera_ = nullptr;
  DiagnoseOnce once_;
};
