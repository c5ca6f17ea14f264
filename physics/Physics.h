// The physics system: the bodies and boxes registered for the current level, advanced
// in fixed 1/60 s steps. Each step copies positions into the Transforms, moves the
// bodies, and runs the collision pass (Collision), which keeps the touching pairs and
// broadcasts their enter, persist and exit messages.
#pragma once
#include <string>
#include <utility>
#include <vector>

#include "engine/System.h"
#include "physics/ContactList.h"

class BoxCollider;
class GameObject;
class RigidBody;


class Physics : public System {
 public:
  Physics();
  ~Physics() override;

  // Adds dt to PHYSICS_ACCUMULATOR and runs whole steps: sync, integrate, collide.
  // Nothing moves and no time is banked while the window is in the background.
  void Update(float dt) override;
  void Initialize() override {}
  // Reset: lists and contacts emptied without exit messages; the next pass is skipped.
  void Clear() override;

  // Registration, in level order: the order decides the order of collision messages.
  void AddCollider(BoxCollider* collider);
  // Filed as static when mass is exactly 0, else dynamic; a later change of mass keeps
  // the body where it was filed.
  void AddBody(RigidBody* body);
  // Level end: the three lists emptied; contacts kept (a switch drops them first).
  void ClearRegistrations();
  // Before a level switch: every pair forgotten, no exit messages.
  void ClearContacts();
  // The level manager's notices: a level starting files the first box and the first
  // body of each object (circles never are); a closed level empties the lists; a switch
  // to a listed level forgets the contacts.
  void SendMessage(Message* message) override;

  // Active boxes follow their owners' Transforms, then active bodies (dynamic, then
  // static) write their positions into them.
  void SyncTransforms();
  // One step of h = 1/60 s for every active body, static ones included.
  void Integrate();

  std::vector<BoxCollider*> colliders;    // not owned; registration order
  std::vector<RigidBody*> staticBodies;   // not owned; mass 0 when registered
  std::vector<RigidBody*> dynamicBodies;  // not owned; mass not 0 when registered
  ContactList contacts;                   // touching pairs, in order of first detection
  // Objects (by name) whose boxes overlap without being pushed apart; set by the game.
  std::vector<std::pair<std::string, std::string>> unpushedPairs;
  float maxSpeed = 1000.0f;               // units per second
  float maxSpeedSquared = 1000000.0f;
  // Set at start-up and by every Clear: the first pass after either reports nothing.
  bool skipNextCollisionPass = true;

 private:
  friend class Collision;
  // Set while the collision pass walks the lists and broadcasts; the calls that empty
  // the lists check it in every build (scripts' collision calls run inside the pass).
  bool walking_ = false;
};

extern Physics* PHYSICS;
// Seconds of frame time not yet run as physics steps; kept across levels, resets and
// inactive periods.
extern float PHYSICS_ACCUMULATOR;
