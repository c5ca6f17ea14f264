// Script "Battery" (an event), on the tool box of the dream reading room: the batteries
// that power jukebox 2. Their icon shows until that jukebox first plays.
#pragma once
#include "logic/BaseEvent.h"
#include "logic/MonoBehaviour.h"

class Battery : public Script<Battery, BaseEvent> {
 public:
  // Said by the script itself (laid out by the text-fit test).
  static constexpr const char* kEmpty = "The tool box is empty now.";
  static constexpr const char* kTaken = "Batteries! These could power\nthat broken jukebox.";

  void Start() override { taken = false; }
  void Update() override {}
  void RunEvent() override;
  void Dump(Json::Value& fields) const override;

  bool taken = false;
};
