// Script "Battery" (an event), on the tool box of the dream reading room: the batteries
// that power jukebox 2. Their icon shows until that jukebox first plays.
#pragma once
#include "logic/BaseEvent.h"
#include "logic/MonoBehaviour.h"

class Battery : public Script<Battery, BaseEvent> {
 public:
  void Start() override { taken = false; }
  void Update() override {}
  void RunEvent() override;
  void Dump(Json::Value& fields) const override;

  bool taken = false;
};
