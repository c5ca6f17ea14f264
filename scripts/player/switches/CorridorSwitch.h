// One of the corridor door's two switches ("Corridor_Switch", named "Switch0" and
// "Switch1"): its press and its release go to the lock on the object "Door".
#pragma once
#include "scripts/player/switches/FloorSwitch.h"

class CorridorSwitch : public Script<CorridorSwitch, FloorSwitch> {
 public:
  void Start() override;

 protected:
  void PressEnded() override;
  void Released() override;
};
