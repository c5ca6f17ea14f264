// Dungeon_Manager: the carried progress, the ways it opens and the join of the halves.
#include "scripts/player/dungeon/Dungeon_Manager.h"

#include <cmath>
#include <json/value.h>
#include <vector>

#include "engine/Trace.h"
#include "graphics/SpriteRenderer.h"
#include "logic/Behaviour.h"
#include "objects/GameObject.h"
#include "objects/Level_Manager.h"
#include "objects/Transform.h"
#include "scripts/kit/LevelNames.h"
#include "scripts/kit/LevelRule.h"
#include "scripts/kit/Partner.h"
#include "scripts/kit/RecordFields.h"
#include "scripts/rooms/library/Placement.h"
#include "scripts/rooms/school/Clue.h"

namespace {

constexpr const char* kUnit = "Dungeon_Manager";
constexpr const char* kRecord = "Dungeon_Data";
constexpr float kSecondSize = 160.0f;
constexpr float kSecondX = 150.0f;  // interface units right of the screen centre
constexpr float kIconX = -150.0f;

// Where the progress puts a room's pieces. A row with everyStep is placed again on every
// step while the progress is exactly at; the others once the progress reaches at.
struct Way {
  LevelRule rule;
  int at;
  bool everyStep;
  const char* object;
  bool yOnly;  // the Transform's y alone (an object without a body)
  float x;
  float y;
};

const std::vector<Way>& Ways() {
  namespace L = levels;
  using R = LevelRule;
  static const std::vector<Way> kWays = {
      {R::Exact(L::kDungeonAB), Dungeon_Manager::kLeftHalf, false, "CinematicTrigger", true, 0.0f, 1196.5f},
      {R::Exact(L::kDungeonAB), Dungeon_Manager::kLeftHalf, false, "Room Exitor Dungeon_D", false, 15.4f, 1278.5f},
      {R::Exact(L::kDungeonD), Dungeon_Manager::kLeftHalf, true, "NoEntry", true, 0.0f, 220.0f},
      {R::Exact(L::kDungeonD), Dungeon_Manager::kLeftHalf, true, "Room Exitor Dungeon_A_B", false, 2469.2f, 800.0f},
      {R::OneOf({L::kDungeonAB, L::kDungeonD}), Dungeon_Manager::kJoined, false, "CinematicTrigger", true, 0.0f, -648.6f},
      {R::OneOf({L::kDungeonAB, L::kDungeonD}), Dungeon_Manager::kJoined, false, "Room Exitor Dungeon_Final", false, 2436.8f, -740.8f},
      {R::Exact(L::kDungeonFinal), Dungeon_Manager::kJoined, false, "Wall top_s", false, -235.5f, 264.9f},
      {R::Exact(L::kDungeonFinal), Dungeon_Manager::kJoined, false, "NoEntry", true, 0.0f, 171.5f},
  };
  return kWays;
}

void Place(const Way& way) {
  GameObject* object = FindObject(way.object);
  if (!object) return;  // a room without the piece has nothing to open
  if (way.yOnly) {
    object->GetComponent<Transform>()->position.y = way.y;
    return;
  }
  Placement::MoveTo(object, way.x, way.y);
}

// Moves a toward b by at most speed; true once there.
bool Approach(float& a, float b, float speed) {
  if (std::fabs(b - a) <= speed) {
    a = b;
    return true;
  }
  a += a < b ? speed : -speed;
  return false;
}

SpriteRenderer* SpriteOf(GameObject* object) {
  return object ? object->FindComponent<SpriteRenderer>() : nullptr;
}

}  // namespace

void Dungeon_Manager::Start() {
  joining = slideIn = false;
  timer = 0;
}

// Runs before Start at start-up and after it on a switch; either way the record of the
// room before (there is none after a reset or a jump key) is read here only.
void Dungeon_Manager::OnLevelStart() {
  if (copied_) return;
  copied_ = true;
  if (!LevelRule::Contains("Dungeon").Matches(LEVELMANAGER->PreviousLevelName())) return;
  GameObject* before = LEVELMANAGER->FindInPreviousLevel(kRecord);
  if (auto* record = GetScript<Dungeon_Manager>(before)) progress = record->progress;
}

void Dungeon_Manager::Update() {
  PlaceWays();
  if (joining) StepJoin();
}

void Dungeon_Manager::PlaceWays() {
  const std::string level = CurrentLevelName();
  const bool fresh = placedFor_ != progress;
  for (const Way& way : Ways()) {
    if (!way.rule.Matches(level)) continue;
    if (way.everyStep ? progress == way.at : fresh && progress >= way.at) Place(way);
  }
  placedFor_ = progress;
}

Clue* Dungeon_Manager::Marker() {
  return FindPartnerScript<Clue>(clue_, "Clue", once_, kUnit, "the halves are not shown");
}

void Dungeon_Manager::TakeClue(bool isLeft, float x, float y) {
  Clue* clue = Marker();
  const bool other = isLeft ? progress == kRightHalf : progress == kLeftHalf;
  if (!other) {
    progress = isLeft ? kLeftHalf : kRightHalf;
    Trace("clue", std::string(isLeft ? "left " : "right ") + std::to_string(progress));
    if (clue) clue->ShowItem(false, 0, true, isLeft ? "LeftClue" : "RightClue", x, y);
    return;
  }
  progress = kJoined;
  Trace("clue", std::string(isLeft ? "left " : "right ") + std::to_string(progress));
  // The half just found grows beside the screen's centre, the one carried slides to meet it.
  GameObject* second = FindPartner(second_, "2ndClue", once_, kUnit, "the halves join at once");
  if (SpriteRenderer* sprite = SpriteOf(second)) {
    sprite->SetTexture(isLeft ? "LeftClue" : "RightClue", false);
    sprite->visible = true;
    Transform* t = second->GetComponent<Transform>();
    t->position.x = kSecondX;
    t->position.y = 0.0f;
    t->scale.x = t->scale.y = 0.0f;
  }
  if (clue) {
    clue->moving = clue->pulsing = false;
    if (SpriteRenderer* frame = SpriteOf(FindObject("ClueBG"))) frame->visible = false;
  }
  joining = true;
  slideIn = false;
  timer = 0;
  if (!second || !clue) StepJoin();
}

void Dungeon_Manager::StepJoin() {
  Clue* clue = Marker();
  GameObject* second = second_;
  Transform* icon = clue ? clue->owner->GetComponent<Transform>() : nullptr;
  Transform* half = second ? second->GetComponent<Transform>() : nullptr;
  bool finished = !icon || !half;
  if (!finished && !slideIn) {
    bool grown = Approach(half->scale.x, kSecondSize, kHalfGrowth);
    half->scale.y = half->scale.x;
    bool placedX = Approach(icon->position.x, kIconX, kIconSlide);
    bool placedY = Approach(icon->position.y, 0.0f, kIconSlide);
    slideIn = grown && placedX && placedY;
  } else if (!finished) {
    Approach(icon->position.x, 0.0f, kTogether);
    Approach(half->position.x, 0.0f, kTogether);
    finished = ++timer >= kJoinSteps;
  }
  if (!finished) return;
  joining = slideIn = false;
  if (SpriteRenderer* sprite = SpriteOf(second)) sprite->visible = false;
  Trace("clue", "join");
  if (!clue) return;
  // The whole clue appears at the screen's centre and flies to the first slot.
  float cx = 0.0f, cy = 0.0f;
  if (GameObject* camera = FindObject("Camera")) {
    cx = camera->GetComponent<Transform>()->position.x;
    cy = camera->GetComponent<Transform>()->position.y;
  }
  clue->ShowItem(false, 0, false, "FinalClue", cx, cy);
}

void Dungeon_Manager::Dump(Json::Value& fields) const {
  fields["progress"] = progress;
  fields["joining"] = joining;
  fields["slideIn"] = slideIn;
  fields["timer"] = timer;
}

// Only the count: the halves' slide is never under way when a level starts.
void Dungeon_Manager::Restore(const Json::Value& fields) { record::Take(fields, "progress", progress); }

void Dungeon_Manager::Uses(NameUses& out) const {
  for (const char* picture : {"LeftClue", "RightClue", "FinalClue"}) out.push_back({"texture", picture});
}
