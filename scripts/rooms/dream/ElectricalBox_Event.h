// The basement's electrical box ("ElectricalBox_Event", run from
// "ElectricalBox_Interaction"). While laptop 1 still draws power every try fails: the
// switches snap back ("BreakerOff.wav", and 0.3 s later the lever's "breaker" animation)
// and the record notes that the breaker was tried. Once laptop 1 is unplugged the breaker
// holds ("BreakerOn.wav"). The 0.3 s is counted in fixed logic steps.
#pragma once
#include "engine/Diagnostic.h"
#include "logic/BaseEvent.h"

class ElectricalBox_Event : public Script<ElectricalBox_Event, BaseEvent> {
 public:
  // Said by the script itself (laid out by the text-fit test).
  static constexpr const char* kSnapsBack =
      "I push the switches up... and they snap straight back.\n"
      "Something in the school is drawing too much.";
  // True before the second laptop is out too: the breaker holds, the lights may not.
  static constexpr const char* kHolds =
      "The breaker holds this time.\nMaybe the lights in class 2A work now.";
  static constexpr float kSnapBack = 0.3f;  // seconds from the try to the lever snapping back

  void Start() override;
  // The sounds and music it plays by name, for the level check.
  void Uses(NameUses& out) const override;
  void Update() override;
  void RunEvent() override;
  void Dump(Json::Value& fields) const override;

  bool animating = false;  // waiting to play "breaker"
  float timer = 0.0f;      // seconds since the failed try

 private:
  void Play(const char* sound);
  void Show(const char* picture, bool animation);
  DiagnoseOnce once_;
};
