// Ghost_Walk: the path, the walk along it and the turns.
#include "scripts/narrative/Ghost_Walk.h"

#include <algorithm>
#include <cmath>
#include <json/value.h>
#include <utility>

#include "graphics/SpriteRenderer.h"
#include "logic/Behaviour.h"
#include "objects/GameObject.h"
#include "objects/Level_Manager.h"
#include "objects/Transform.h"
#include "scripts/kit/Cast.h"
#include "scripts/narrative/Dialogue_Manager.h"
#include "scripts/narrative/NameNumber.h"
#include "scripts/kit/LevelNames.h"
#include "scripts/kit/LevelRule.h"

namespace {

bool IsPlain(const std::string& picture) { return picture == "menu ghost" || picture == "Shadow"; }

// The dream library's ghost speaks as it goes.
bool SpeaksAsItWalks(const std::string& level) {
  static const LevelRule kDreamLibrary = LevelRule::OneOf(
      {levels::kLibrary1Somnel, levels::kLibrary2Somnel, levels::kLibrary2SomnelOrig, levels::kLibrary3Somnel});
  return kDreamLibrary.Matches(level);
}

// One axis of the walk: a step, or onto the node once less than a step is left.
float Advance(float at, float goal, float by) {
  // From 10 to 20 by 6 gives 16, then 20, as the 4 left are less than a step. A zero step, as on
  // the x axis of a vertical leg, lands on the goal at once. Returning goal itself lets Update
  // compare positions exactly.
  return std::fabs(goal - at) >= std::fabs(by) && by != 0.0f ? at + by : goal;
}

}  // namespace

void Ghost_Walk::Start() {
  started = walking = false;
  player = FindObject(cast::kHero);
  dialogueManager = FindObject("Dialogue Manager");
  transform = owner->GetComponent<Transform>();
  const SpriteRenderer* sprite = owner->FindComponent<SpriteRenderer>();
  plainWalker = sprite && IsPlain(sprite->GetName());
  std::vector<std::pair<int, GameObject*>> numbered;
  for (GameObject* node : FindObjects("Node", false)) {
    const std::optional<int> n = NameNumber::IntAt(node->name, kNumberAt);
    if (!n) {
      reported_.Report(node->name, "Ghost_Walk", LevelSubject(),
                       "\"%s\" has no number after \"Node\"; left off the path",
                       node->name.c_str());
      continue;
    }
    numbered.emplace_back(*n, node);
  }
  // Sorting by value puts "Node10" after "Node2"; nodes with the same number stay in the order
  // they were found.
  std::stable_sort(numbered.begin(), numbered.end(),
                   [](const auto& a, const auto& b) { return a.first < b.first; });
  pathNodes.clear();
  for (const auto& entry : numbered) pathNodes.push_back(entry.second);
  nodeIndex = 0;
  // The first step is prepared here, not in RunEvent, because a scene may set walking directly.
  AimAt(0, plainWalker ? kPlainFirstSpeed : kSpeed);
}

// Dividing by the length keeps the speed the same in any direction: a way of (30, 40) is 50 long
// and at speed 6 gives the step (3.6, 4.8). An index past the last node leaves the step at zero.
void Ghost_Walk::AimAt(int node, float speed) {
  step = glm::vec3(0.0f);
  if (node >= static_cast<int>(pathNodes.size()) || !transform) return;
  const glm::vec3 way = pathNodes[node]->GetComponent<Transform>()->position - transform->position;
  const float length = std::sqrt(way.x * way.x + way.y * way.y);
  // A node under the walker is reached at once.
  if (length > 0.0f) step = glm::vec3(way.x / length * speed, way.y / length * speed, 0.0f);
}

void Ghost_Walk::RunEvent() {
  // A second run is ignored, even after the walk has ended, since in this script only Start clears
  // started.
  if (started) return;
  if (SpeaksAsItWalks(CurrentLevelName())) {
    // Not held: Dialogue_Manager releases the player when the box closes, whether or not the walk
    // is over.
    if (auto* dialogue = GetScript<Dialogue_Manager>(dialogueManager)) dialogue->StartDialogue(0, false);
  }
  if (GameObject* hero = player) {
    if (auto* sprite = hero->FindComponent<SpriteRenderer>()) {
      sprite->play = false;
      sprite->RestartAnimation();
    }
  }
  if (auto* sprite = owner->FindComponent<SpriteRenderer>()) sprite->visible = true;
  started = walking = true;
}

void Ghost_Walk::ShowWalk(const char* animation, bool flip) {
  if (plainWalker) return;
  SpriteRenderer* sprite = owner->FindComponent<SpriteRenderer>();
  if (!sprite) return;
  if (sprite->GetName() != animation) sprite->SetTexture(animation, true);
  sprite->flipX = flip;
  sprite->loop = true;
  sprite->play = true;
}

void Ghost_Walk::EndWalk() {
  walking = false;
  if (auto* sprite = owner->FindComponent<SpriteRenderer>()) sprite->visible = false;
}

void Ghost_Walk::Update() {
  if (!walking || !transform) return;
  // Tested here and not in Start, so a level without nodes is reported only once a walk is asked
  // for; without the test pathNodes[nodeIndex] below would read past the end.
  if (pathNodes.empty()) {
    reported_.Report("nodes", "Ghost_Walk", LevelSubject(),
                     "no \"Node\" objects for \"%s\"; the walk ends at once", owner->name.c_str());
    EndWalk();
    return;
  }
  const glm::vec3& goal = pathNodes[nodeIndex]->GetComponent<Transform>()->position;
  glm::vec3& at = transform->position;
  // Both new values are computed before at changes, because the old position is needed to tell
  // which way the walk faces.
  const float x = Advance(at.x, goal.x, step.x);
  const float y = Advance(at.y, goal.y, step.y);
  // The vertical walk wins when a diagonal step moves a unit or more both ways.
  if (std::fabs(x - at.x) >= 1.0f) ShowWalk("sil_side", x < at.x);
  if (std::fabs(y - at.y) >= 1.0f) ShowWalk(y > at.y ? "sil_back" : "sil_front", false);
  at.x = x;
  at.y = y;
  if (at.x != goal.x || at.y != goal.y) return;
  if (!plainWalker) {
    // The animation rests at the node; ShowWalk sets it playing again once the next leg moves a
    // unit or more.
    if (auto* sprite = owner->FindComponent<SpriteRenderer>()) sprite->play = false;
  }
  ++nodeIndex;
  if (nodeIndex >= static_cast<int>(pathNodes.size())) {
    EndWalk();
    return;
  }
  // From the second leg on a plain walker moves at 6 too, no longer at 4.
  AimAt(nodeIndex, kSpeed);
}

void Ghost_Walk::Dump(Json::Value& fields) const {
  fields["started"] = started;
  fields["walking"] = walking;
  fields["nodeIndex"] = nodeIndex;
}
