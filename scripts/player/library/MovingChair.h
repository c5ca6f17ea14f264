// Script "MovingChair": an area on the hero's way out of the dream reading room. Each
// touch gives "Chair_8" a push to the left, so the chair slides after him. Its body
// keeps the inverse mass read at load, so the hero still cannot push it himself.
#pragma once
#include "logic/MonoBehaviour.h"

class GameObject;

class MovingChair : public Script<MovingChair> {
 public:
  static constexpr float kPush = 500.0f;  // units per second taken off the chair's x velocity

  void Start() override {}
  void Update() override {}
  void OnCollisionEnter(GameObject* other) override;
  void Dump(Json::Value& fields) const override;

  int pushes = 0;
};
