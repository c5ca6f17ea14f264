// Script "Libs1_Door" (an event): the locked front door of the dream entrance hall. With
// the key, a ghost takes it and drifts up the stairs, which opens the way up.
#pragma once
#include "logic/BaseEvent.h"
#include "logic/MonoBehaviour.h"

class Libs1_Door : public Script<Libs1_Door, BaseEvent> {
 public:
  void Start() override { stuck = false; }
  void Update() override {}
  void RunEvent() override;
  void Dump(Json::Value& fields) const override;

  bool stuck = false;  // the ghost has the key
};
