// The collision pass Physics runs after every step: every active dynamic body's box
// against every active registered box, the touching pairs kept across steps, enter,
// persist and exit messages broadcast synchronously (scripts' collision calls run
// inside the pass), and the impulse response that pushes bodies apart. There is no
// broad phase. Every test of one step uses the boxes as the step's sync left them.
#pragma once

class Box;
class BoxCollider;
class GameObject;
class Physics;
class RigidBody;

class Collision {
 public:
  // Boxes that only share an edge overlap.
  static bool Overlap(const Box& a, const Box& b);
  // Pushes b away from a along the axis of least overlap: velocity by an impulse with
  // the smaller restitution, position by 30 % of the overlap beyond 0.01 units. Skipped
  // when the pair already separates, or when the inverse masses sum to 0.
  static void Respond(RigidBody& a, RigidBody& b);
  // The pass of one step (nothing when skipNextCollisionPass was set).
  static void Pass(Physics& physics);

  // Overlap left uncorrected (units), and the share of the rest removed per step.
  static constexpr float kSlop = 0.01f;
  static constexpr float kShare = 0.3f;

 private:
  // One dynamic body's box against one registered box: flags, messages, response.
  static void TestPair(Physics& physics, RigidBody& body, BoxCollider& other);
  // Ends the pairs whose boxes separated or were switched off, with exit messages.
  static void ExitPass(Physics& physics);
  // Pairs the game names (the hero and his clone) overlap freely; they still hear about
  // each other.
  static bool Unpushed(const Physics& physics, const GameObject* a, const GameObject* b);
};
