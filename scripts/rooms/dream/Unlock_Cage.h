// The cage on the courtyard fountain ("Unlock_Cage" on "Fountain_Event", run from
// "Fountain_Interaction"). With the breaker tried, laptop 1 out and the cage key taken,
// the cage opens (its lock gone, its body and box off), the key icon goes and the
// courtyard's second scene starts at once. Until then the friend sends the hero to
// class 2A.
#pragma once
#include "engine/Diagnostic.h"
#include "logic/BaseEvent.h"

class Unlock_Cage : public Script<Unlock_Cage, BaseEvent> {
 public:
  // Said by the script itself (laid out by the text-fit test).
  static constexpr const char* kGoToClass = "Corwin, the key! It must be in our classroom.\nGo to class 2A, quick!";
  void Start() override {}
  void Update() override {}
  void RunEvent() override;

 private:
  void Open();
  DiagnoseOnce once_;
};
