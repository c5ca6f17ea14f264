// Script "Basement_Key" (an event): the key on its table in the dream basement. Taking it
// starts dialogue "A" and puts out the glint; a fall with the key re-arms it.
#pragma once
#include "logic/BaseEvent.h"
#include "logic/MonoBehaviour.h"

class Basement_Key : public Script<Basement_Key, BaseEvent> {
 public:
  static constexpr float kGlintRate = 2.0f;  // sparkles per second while the key lies here

  void Start() override;
  void Update() override {}
  void RunEvent() override;
  void Dump(Json::Value& fields) const override;

  // The key lies on its table again, glinting.
  void Rearm();

  bool taken = false;

 private:
  void SetGlint(float rate);
};
