// The teacher's desk in the dark classroom ("Teacher_Desk" on "Teacher_Desk_Event", run
// from "Teacher_Desk_Interaction"). With the breaker tried and laptop 1 out it gives the
// cage key, lights or no lights: the key flies to the clue slot and the desk stops
// sparkling. Before that, and after the key, it gives control back without a line.
#pragma once
#include "engine/Diagnostic.h"
#include "logic/BaseEvent.h"

class Teacher_Desk : public Script<Teacher_Desk, BaseEvent> {
 public:
  // Said by the script itself (laid out by the text-fit test).
  static constexpr const char* kKeyFound =
      "A small key, taped under the desk. The key to the cage!\nNow I can get my friend out.";
  static constexpr int kCageKey = 2;  // School_Data::SetClueTarget's kind for the cage key

  void Start() override {}
  void Update() override {}
  void RunEvent() override;

 private:
  DiagnoseOnce once_;
};
