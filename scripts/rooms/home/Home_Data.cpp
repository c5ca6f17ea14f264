// Home_Data: the counter handed from one home level to the next.
#include "scripts/rooms/home/Home_Data.h"

#include <json/value.h>

#include "graphics/SpriteRenderer.h"
#include "logic/Behaviour.h"
#include "objects/GameObject.h"
#include "objects/Level_Manager.h"
#include "scripts/kit/Cast.h"
#include "scripts/kit/RecordFields.h"
#include "scripts/player/PlayerBehaviour.h"

namespace {
constexpr const char* kSleepwear = "_sleepwear";
}

void Home_Data::Start() {
  progress = kNothingDone;
  player = FindObject(cast::kHero);
}

void Home_Data::OnLevelStart() {
  // Levels of other chapters carry no record: the count then stays as it is.
  if (GameObject* before = LEVELMANAGER->FindInPreviousLevel("Home_Data")) {
    // If the earlier object has no such script, the count is kept as well.
    if (Home_Data* record = GetScript<Home_Data>(before)) progress = record->progress;
  }
  GameObject* hero = Player();
  if (!hero) return;
  // Done before the clothes test, so it holds in every home level at any progress.
  if (PlayerBehaviour* script = GetScript<PlayerBehaviour>(hero)) script->cloneAllowed = false;
  // At least, not equal: a count of 3 (kMayLeave) must dress him too, because each level starts
  // with its own sprite.
  if (progress >= kDressed) Dress(hero);
}

Home_Data* Home_Data::Find() { return GetScript<Home_Data>(FindObject("Home_Data")); }

void Home_Data::Dress(GameObject* hero) {
  SpriteRenderer* sprite = hero ? hero->FindComponent<SpriteRenderer>() : nullptr;
  if (!sprite) return;
  std::string name = sprite->GetName();
  // Cuts from the suffix to the end: "Walk_sleepwear" would become "Walk". Without the suffix find
  // gives npos and substr keeps the whole name, so dressing him twice does no harm.
  name = name.substr(0, name.find(kSleepwear));
  sprite->SetTexture(name, true);
}

GameObject* Home_Data::Player() {
  // A failed lookup is not remembered; the next call tries again.
  if (!player) player = FindObject(cast::kHero);
  return player;
}

void Home_Data::Dump(Json::Value& fields) const { fields["progress"] = progress; }

void Home_Data::Restore(const Json::Value& fields) { record::Take(fields, "progress", progress); }
