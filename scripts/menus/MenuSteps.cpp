// Footprint walks. Pair 1 walks fifteen steps up and then left; pair 2 six steps right
// and then down. A foot is shown for 1.2 s, and moved 0.5 s before it is shown.
#include "scripts/menus/MenuSteps.h"

#include <json/value.h>

#include "graphics/SpriteRenderer.h"
#include "logic/Behaviour.h"
#include "logic/LogicSystem.h"
#include "objects/GameObject.h"
#include "objects/Transform.h"
#include "physics/RigidBody.h"
#include "scripts/menus/MenuObjects.h"

namespace {

constexpr const char* kUnit = "MenuSteps";
constexpr float kShown = 1.2f;   // seconds
constexpr float kMoving = 0.5f;  // seconds
constexpr int kPairOneSteps = 15;
constexpr int kPairTwoSteps = 6;

}  // namespace

void MenuSteps::Start() {
  pair = owner->name == "Left_Foot" ? 1 : 2;
  partner = MenuObjects::Require(pair == 1 ? "Right_Foot" : "Right_Foot_2", kUnit);
  nextPair = MenuObjects::Require(pair == 1 ? "Left_Foot_2" : "Left_Foot", kUnit);
  leftTurn = true;
  showPhase = false;
  timer = kShown;
  stepCount = 0;
  // Pair 2 starts idle with a full timer and begins only when pair 1's ResetWalk sets its running
  // flag.
  running = pair == 1;
  startOwn = owner->GetComponent<Transform>()->position;
  startPartner = partner->GetComponent<Transform>()->position;
}

void MenuSteps::Update() {
  if (running) timer -= kFixedStep;
  // An idle pair also stops here, since its timer stays at kShown and never runs out.
  if (timer > 0.0f) return;
  if (showPhase) {
    Show();
  } else {
    Move();
    timer = kMoving;
    showPhase = !showPhase;
  }
}

void MenuSteps::Show() {
  timer = kShown;
  if (leftTurn) {
    MenuObjects::Sprite(owner).visible = true;
    // Only the left foot counts, and it counts after its move. Within one walk the left foot
    // therefore moves with counts 0, 1, 2 and so on, while the right foot makes the matching moves
    // with 1, 2, 3.
    ++stepCount;
  } else {
    MenuObjects::Sprite(partner).visible = true;
    // The end is tested on the right foot's turn, when both feet have taken the same number of
    // steps. ResetWalk leaves leftTurn, showPhase and timer alone: the two flips below and the
    // timer set above already leave the pair ready to move its left foot first next time.
    if ((pair == 1 && stepCount == kPairOneSteps) || (pair == 2 && stepCount == kPairTwoSteps))
      ResetWalk();
  }
  leftTurn = !leftTurn;
  showPhase = !showPhase;
}

// Works out the next position from the foot's Transform and the step count. The offsets of one
// step add up: the left foot of pair 1 at count 6 gets y + 70 - 50 = + 20 and x - 30, turned to 50
// degrees.
void MenuSteps::Move() {
  GameObject* foot = leftTurn ? owner : partner;
  Transform& T = *foot->GetComponent<Transform>();
  float x = T.position.x;
  float y = T.position.y;
  const int n = stepCount;
  if (pair == 1) {
    // Up the right-hand side, a turn over two steps, then to the left.
    if (n <= 5) y += 100.0f;
    if (n >= 8) x -= 100.0f;
    if (n == 6 || n == 7) y += 70.0f;
    if (leftTurn) {
      if (n == 6) { T.rotation = 50.0f; y -= 50.0f; x -= 30.0f; }
      if (n == 7) { T.rotation = 90.0f; y -= 70.0f; x -= 50.0f; }
    } else {
      if (n == 6) { T.rotation = 35.0f; x -= 20.0f; }
      if (n == 7) { y -= 20.0f; x -= 50.0f; }
      if (n == 8) { T.rotation = 90.0f; x -= 10.0f; }
    }
  } else {
    // To the right, a turn, then down.
    if (n <= 2) x += 100.0f;
    else y -= 100.0f;
    if (leftTurn) {
      if (n == 2) { T.rotation = 200.0f; x -= 50.0f; y -= 75.0f; }
      if (n == 3) { T.rotation = 180.0f; y += 20.0f; }
    } else {
      if (n == 2) { T.rotation = 220.0f; x -= 70.0f; y -= 20.0f; }
      if (n == 3) { T.rotation = 180.0f; y += 60.0f; }
    }
  }
  // The foot is hidden in the same step that moves it, so the jump is not seen; Show brings it
  // back 0.5 s later.
  MenuObjects::Sprite(foot).visible = false;
  foot->GetComponent<RigidBody>()->position = {x, y};
}

void MenuSteps::ResetWalk() {
  running = false;
  stepCount = 0;
  // Start saves the positions but not the rotations, so the starting angles are written here as
  // constants for each pair.
  const float rotation = pair == 1 ? 0.0f : 270.0f;
  owner->GetComponent<RigidBody>()->position = {startOwn.x, startOwn.y};
  partner->GetComponent<RigidBody>()->position = {startPartner.x, startPartner.y};
  owner->GetComponent<Transform>()->rotation = rotation;
  partner->GetComponent<Transform>()->rotation = rotation;
  if (MenuSteps* other = GetScript<MenuSteps>(nextPair)) other->running = true;
}

void MenuSteps::Dump(Json::Value& fields) const {
  fields["pair"] = pair;
  fields["leftTurn"] = leftTurn;
  fields["showPhase"] = showPhase;
  fields["timer"] = timer;
  fields["stepCount"] = stepCount;
  fields["running"] = running;
}
