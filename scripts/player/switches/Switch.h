// The school's floor switch ("FinalSwitch"), in two variants told apart by the own name:
// "Switch<n>" in the final room delivers its press n to the lock on "FinalRoom Door";
// "Switch_classroom" in the dream classroom pushes the cupboard ("Shelf_Event") away, with
// a one-time hint after half a second and X to go on.
#pragma once
#include "scripts/player/switches/FloorSwitch.h"

class Switch : public Script<Switch, FloorSwitch> {
 public:
  static constexpr float kHintAfter = 0.5f;  // seconds held before the shelf's hint

  void Start() override;

 protected:
  void PressEnded() override;
  void WhileHeld() override;
  void Released() override;

 private:
  bool IsShelfSwitch() const;
};
