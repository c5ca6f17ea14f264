// The vent room's two floor buttons ("Vent_Switch"), told apart by the own name: on
// "Vent_Switch" each character stepping on holds the grille open and each stepping off
// lets go; "Door_Switch" opens the glass door once, for good, until the room's tiles
// reset it.
#pragma once
#include "engine/Diagnostic.h"
#include "logic/MonoBehaviour.h"

class GameObject;
class VentManager;

class VentSwitch : public Script<VentSwitch> {
 public:
  void Start() override;
  // The sounds and music it plays by name, for the level check.
  void Uses(NameUses& out) const override;
  void Update() override {}
  void OnCollisionEnter(GameObject* other) override;
  void OnCollisionExit(GameObject* other) override;
  void Dump(Json::Value& fields) const override;

  // "Door_Switch" after a fall among the tiles: shows its unpressed one-time picture, may
  // fire once again, the door closes and "Door_Trigger" comes back to where it stood.
  void Rearm();

  bool fired = false;  // "Door_Switch": the door has been opened

 private:
  bool IsDoorSwitch() const;
  VentManager* Manager();
  void Play(const char* sound);

  GameObject* manager_ = nullptr;  // "BG"
  GameObject* trigger_ = nullptr;  // "Door_Trigger"
  float triggerX_ = 0.0f;          // "Door_Trigger"'s x at Start
  bool triggerKnown_ = false;
  DiagnoseOnce once_;
};
