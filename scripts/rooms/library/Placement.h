// Moving a level object by script: its Transform, and its body too when it has one. The
// physics writes a body's position back into the Transform every step, so moving the
// Transform alone would be undone for anything with a body.
#pragma once

class GameObject;

class Placement {
 public:
  // Nothing for a null object.
  static void MoveTo(GameObject* object, float x, float y);
  static void MoveBy(GameObject* object, float dx, float dy);
};
