// The player fixture in the room harness: started in a room with its fade-in let finish,
// keys pressed as the platform delivers them (one message per frame, so each key change
// gets a frame of its own), and single frames of exactly one 1/60 s step for exact
// per-step sequences.
#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "graphics/Camera.h"
#include "logic/Behaviour.h"
#include "objects/GameObject.h"
#include "objects/Level_Manager.h"
#include "objects/Transform.h"
#include "physics/RigidBody.h"
#include "platform/Keys.h"
#include "scripts/player/PlayerBehaviour.h"
#include "tests/player/PlayerRoom.h"
#include "tests/support/TestRoom.h"

class InRoom : public ::testing::Test {
 protected:
  void TearDown() override { harness_.Stop(); }

  // Starts in level and lets its fade-in finish.
  void Begin(const std::string& level = PlayerRoom::kRoom, int settle = 70) {
    harness_.Start(level);
    Frames(settle);
  }
  void Frames(int n) { harness_.Frames(n); }
  void Down(uint16_t key) {
    harness_.Down(key);
    Frames(1);
  }
  void Up(uint16_t key) {
    harness_.Up(key);
    Frames(1);
  }
  void Tap(uint16_t key) { harness_.Tap(key, 3, 1); }
  // One frame of exactly one step of the scripts and of physics.
  void Step() { harness_.Steps(1); }
  // Arrows not held as a room began work at once; the four frames that a tap once took
  // to arm them keep the tests' timings.
  void Arm() { Frames(4); }

  static PlayerBehaviour* Hero() { return TestRoom::Script<PlayerBehaviour>("Player"); }
  static Camera* Cam() { return TestRoom::Script<Camera>("Camera"); }
  static GameObject* CloneObject() { return FindObject("Player_Clone"); }
  static Transform* T(GameObject* o) { return o->GetComponent<Transform>(); }
  static Transform* T(const std::string& name) { return T(FindObject(name)); }
  static RigidBody* Body(GameObject* o) { return o->GetComponent<RigidBody>(); }
  // Moves an object's body and Transform together (the next physics step keeps it).
  static void Place(GameObject* o, float x, float y) { TestRoom::Place(o, x, y); }

  TestRoom harness_{std::make_unique<PlayerRoom>()};
  PlayerRoom& room_ = static_cast<PlayerRoom&>(harness_.Tree());
};
