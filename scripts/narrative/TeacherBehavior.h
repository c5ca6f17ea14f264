// The teacher of the morning class ("TeacherBehavior"): she does nothing by herself; the
// classroom's scene walks her with Walk, one call per logic step.
#pragma once
#include "logic/MonoBehaviour.h"

class TeacherBehavior : public Script<TeacherBehavior> {
 public:
  enum Direction { kLeft = 0, kRight = 1, kUp = 2, kDown = 3, kStop = 4, kVanish = 5, kFaceFront = 6 };
  // Velocity added along a direction by each walking call, units per second.
  static constexpr float kPush = 10.0f;

  void Start() override {}
  void Update() override {}

  // A walking direction pushes her body a little more and shows its looping walk; stop
  // zeroes the velocity and rests the walk on its first cell; vanish also takes her body
  // and box out of the room and hides her; face front only turns her to the class.
  void Walk(int direction);
};
