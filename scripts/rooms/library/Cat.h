// Script "Cat": the library cat on the front desk, meowing on a cycle of its own.
#pragma once
#include "logic/MonoBehaviour.h"

class Cat : public Script<Cat> {
 public:
  static constexpr int kCycle = 6;
  static constexpr float kIntervals[kCycle] = {1.0f, 3.2f, 5.4f, 4.1f, 7.0f, 4.0f};  // seconds

  void Start() override;
  // The sounds and music it plays by name, for the level check.
  void Uses(NameUses& out) const override;
  void Update() override;
  void Dump(Json::Value& fields) const override;

  float timer = 0.0f;  // seconds since the last meow
  int index = 0;       // the interval being waited for
};
