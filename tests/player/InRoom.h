// An in-process game on the player fixture: keys posted as the platform would, frames
// run through the main-loop pass, and single script steps (without physics) for exact
// per-step sequences.
#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "graphics/Camera.h"
#include "logic/Behaviour.h"
#include "logic/LogicSystem.h"
#include "objects/GameObject.h"
#include "objects/Level_Manager.h"
#include "objects/Transform.h"
#include "physics/RigidBody.h"
#include "platform/Keys.h"
#include "scripts/player/PlayerBehaviour.h"
#include "tests/player/PlayerRoom.h"
#include "tests/support/TestGame.h"

class InRoom : public ::testing::Test {
 protected:
  void TearDown() override { game_.reset(); }

  // Starts in level and lets its fade-in finish.
  void Begin(const std::string& level = PlayerRoom::kRoom, int settle = 70) {
    game_ = std::make_unique<TestGame>(room_.Tree(), level);
    Frames(settle);
  }
  void Frames(int n) { game_->RunFrames(n); }
  // One message is taken per frame, so each key change gets a frame of its own.
  void Down(uint16_t key) {
    game_->Key(key, true);
    Frames(1);
  }
  void Up(uint16_t key) {
    game_->Key(key, false);
    Frames(1);
  }
  void Tap(uint16_t key) {
    Down(key);
    Frames(2);
    Up(key);
    Frames(1);
  }
  // Exactly one script step, nothing else (no physics, no drawing).
  void Step() {
    LOGIC_ACCUMULATOR = 0.0f;
    LOGIC->Update(kFixedStep);
  }
  // Releasing an arrow arms the hero's input without moving him.
  void Arm() { Tap(keys::kLeft); }

  static PlayerBehaviour* Hero() { return GetScript<PlayerBehaviour>(FindObject("Player")); }
  static Camera* Cam() { return GetScript<Camera>(FindObject("Camera")); }
  static GameObject* CloneObject() { return FindObject("Player_Clone"); }
  static Transform* T(GameObject* o) { return o->GetComponent<Transform>(); }
  static Transform* T(const std::string& name) { return T(FindObject(name)); }
  static RigidBody* Body(GameObject* o) { return o->GetComponent<RigidBody>(); }
  // Moves an object's body and Transform together (the next physics step keeps it).
  static void Place(GameObject* o, float x, float y) {
    T(o)->position.x = x;
    T(o)->position.y = y;
    if (RigidBody* body = o->FindComponent<RigidBody>()) body->position = glm::vec2(x, y);
  }

  PlayerRoom room_;
  std::unique_ptr<TestGame> game_;
};
