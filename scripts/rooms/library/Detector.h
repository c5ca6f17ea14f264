// Script "Detector" (an event), on one post of the door sensor; the walk-in
// "Detector_Trigger" across the doorway runs it. Until the book is checked out every bump
// sounds the alarm, flashes both posts and repeats the dialogue.
#pragma once
#include "logic/BaseEvent.h"
#include "logic/MonoBehaviour.h"

class Detector : public Script<Detector, BaseEvent> {
 public:
  static constexpr const char* kRest = "lib1-doorsensor";
  static constexpr float kFlashFrame = 0.2f;  // seconds a cell
  static constexpr int kDialogue = 2;

  void Start() override { alarmed = false; }
  // The sounds and music it plays by name, for the level check.
  void Uses(NameUses& out) const override;
  void Update() override;
  void RunEvent() override;
  void Dump(Json::Value& fields) const override;

  bool alarmed = false;
};
