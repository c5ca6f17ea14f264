// A laptop left running in the dark school ("Laptop_Event", run from "Laptop_Interaction"):
// it draws the power that trips the classroom's breaker. Once the hero knows that (the
// breaker was tried and the dark classroom seen) he unplugs it: the sparks go out and this
// floor's laptop counts as unplugged. The one on "School_Floor_1_After" is laptop 1, any
// other is laptop 2.
#pragma once
#include "engine/Diagnostic.h"
#include "logic/BaseEvent.h"

class Laptop_Event : public Script<Laptop_Event, BaseEvent> {
 public:
  // Said by the script itself (laid out by the text-fit test).
  static constexpr const char* kAlreadyUnplugged =
      "Unplugged. So this is what kept tripping the power.";
  static constexpr int kSparks = 3;  // "Spark0".."Spark2"

  void Start() override {}
  void Update() override {}
  void RunEvent() override;

 private:
  DiagnoseOnce once_;
};
