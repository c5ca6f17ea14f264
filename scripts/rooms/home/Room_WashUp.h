// The sink of the bedroom ("Sink_Event", run from "Sink_Interaction"): the first wash
// runs the tap and counts the morning's first step; later tries only say so.
#pragma once
#include "logic/BaseEvent.h"

class GameObject;

class Room_WashUp : public Script<Room_WashUp, BaseEvent> {
 public:
  void Start() override;
  void Update() override {}
  void RunEvent() override;
  void Dump(Json::Value& fields) const override;

  GameObject* xButton = nullptr;  // "X Button", the inspect hint; may be null
  bool done = false;
};
