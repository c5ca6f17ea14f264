// The vent room's remarks ("VentRoom_Events", on "Door_Event" and "LeftVent_Event"): the
// glass door gets one of two lines in turn; the grille tells the hero he cannot fit in,
// and says nothing once the clone is out (it can).
#pragma once
#include "engine/Diagnostic.h"
#include "logic/BaseEvent.h"
#include "logic/MonoBehaviour.h"

class GameObject;

class VentRoom_Events : public Script<VentRoom_Events, BaseEvent> {
 public:
  void Start() override {}
  void Update() override {}
  void RunEvent() override;
  void Dump(Json::Value& fields) const override;

  int nextDoorLine = 1;  // "Glass Door 1" or "Glass Door 2"

 private:
  GameObject* textManager_ = nullptr;  // "Text Manager"
  GameObject* player_ = nullptr;       // "Player"
  DiagnoseOnce once_;
};
