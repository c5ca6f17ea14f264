// The wall clock of the living room: while the hero stands in its area (the owner's
// trigger box) it ticks once a second through the owner's SoundComponent.
#pragma once
#include "logic/MonoBehaviour.h"

class Room_Clock : public Script<Room_Clock> {
 public:
  void Start() override;
  void Update() override;
  void OnCollisionEnter(GameObject* other) override;
  void OnCollisionExit(GameObject* other) override;
  void OnLevelEnd() override;
  void Dump(Json::Value& fields) const override;

  bool playerNear = false;
  float timer = 0.0f;  // seconds since the last tick (or since he came near)
};
