// Dungeon_Clue: a half seen only by the friend, taken once.
#include "scripts/player/dungeon/Dungeon_Clue.h"

#include <json/value.h>

#include "graphics/Emitter.h"
#include "graphics/SpriteRenderer.h"
#include "logic/Behaviour.h"
#include "objects/GameObject.h"
#include "objects/Level_Manager.h"
#include "objects/Transform.h"
#include "scripts/kit/Cast.h"
#include "scripts/kit/Partner.h"
#include "scripts/narrative/TextManager.h"
#include "scripts/player/PlayerBehaviour.h"
#include "scripts/player/dungeon/Dungeon_Manager.h"

namespace {
// Ties the half's visibility to who is being steered: Update reads the clone flags from the hero's
// script each step, and RunEvent takes the half only while the clone has control. The first taking
// is passed to the Dungeon_Data record with its side and position; later ones only show the empty
// line. Each way out of RunEvent either shows a line or gives control back.
constexpr const char* kUnit = "Dungeon_Clue";
}

void Dungeon_Clue::Start() {
  // The side comes from the object's name: "Left" anywhere in it, in that exact case, makes a left
  // half, and any other name a right one.
  isLeft = owner->name.find("Left") != std::string::npos;
  if (SpriteRenderer* sprite = owner->FindComponent<SpriteRenderer>()) sprite->visible = false;
  if (Emitter* emitter = owner->FindComponent<Emitter>()) emitter->rate = 0.0f;
}

void Dungeon_Clue::Update() {
  auto* hero = FindPartnerScript<PlayerBehaviour>(player_, cast::kHero, once_, kUnit, "the half stays unseen");
  // A clone that is out but not being steered is not enough; switching back to the hero hides the
  // half again.
  const bool seen = hero && hero->cloneActive && !hero->controllingPlayer;
  if (SpriteRenderer* sprite = owner->FindComponent<SpriteRenderer>()) sprite->visible = seen;
  // Taking the half ends only the sparkle; the sprite goes on following seen.
  if (Emitter* emitter = owner->FindComponent<Emitter>()) emitter->rate = seen && !taken ? kSparkleRate : 0.0f;
}

void Dungeon_Clue::RunEvent() {
  auto* hero = FindPartnerScript<PlayerBehaviour>(player_, cast::kHero, once_, kUnit, "nothing is taken");
  // The hero cannot see the half: his X only hands control back.
  if (!hero || hero->controllingPlayer) {
    if (hero) hero->SetControllable(true);
    return;
  }
  TextManager* text = FindPartnerScript<TextManager>(text_, "Text Manager", once_, kUnit, "no line is shown");
  if (taken) {
    if (text) text->ShowString(kEmptyLine);
    else hero->SetControllable(true);
    return;
  }
  // Set before the record is looked up, so the half counts as taken even when there is no record
  // to keep it.
  taken = true;
  const glm::vec3& at = owner->GetComponent<Transform>()->position;
  if (auto* record = FindPartnerScript<Dungeon_Manager>(record_, "Dungeon_Data", once_, kUnit, "the half is not kept"))
    record->TakeClue(isLeft, at.x, at.y);
  if (text) text->ShowString(isLeft ? kLeftLine : kRightLine);
  else hero->SetControllable(true);
}

void Dungeon_Clue::Dump(Json::Value& fields) const {
  fields["taken"] = taken;
  fields["isLeft"] = isLeft;
}

void Dungeon_Clue::Uses(NameUses& out) const { (void)out; }
