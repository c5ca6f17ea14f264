// Lib_Read: the reading chair, falling asleep, and the corridor closed behind the book.
#include "scripts/rooms/library/Lib_Read.h"

#include <json/value.h>

#include "engine/FixedStep.h"
#include "graphics/SpriteRenderer.h"
#include "logic/Behaviour.h"
#include "objects/GameObject.h"
#include "objects/Level_Manager.h"
#include "objects/Transform.h"
#include "scripts/kit/Cast.h"
#include "scripts/narrative/TextManager.h"
#include "scripts/rooms/library/Lib_Data.h"
#include "scripts/rooms/library/Placement.h"
#include "scripts/rooms/school/Clue.h"
#include "scripts/kit/LevelNames.h"

namespace {

constexpr const char* kDream = levels::kLibrary2SomnelOrig;

SpriteRenderer* SpriteNamed(const char* name) {
  GameObject* object = FindObject(name);
  return object ? object->FindComponent<SpriteRenderer>() : nullptr;
}

void SetShown(const char* name, bool shown) {
  if (SpriteRenderer* sprite = SpriteNamed(name)) sprite->visible = shown;
}

}  // namespace

void Lib_Read::Start() {
  sleeping = false;
  timer = 0.0f;
  blocksPlaced = false;
  requested_ = false;
}

void Lib_Read::RunEvent() {
  Lib_Data* record = Lib_Data::Find();
  if (!record || record->progress != Lib_Data::kFound) {
    if (TextManager* text = FindTextManager()) text->ShowText("BookEmpty");
    return;
  }
  // No box opens: the hero stays frozen, seated, until he falls asleep.
  if (auto* clue = GetScript<Clue>(FindObject("Clue"))) clue->HideItem();
  record->progress = Lib_Data::kReading;
  SetShown("Pp_sit", true);
  SetShown("my_book", true);
  SetShown(cast::kHero, false);
  GameObject* chair = FindObject("Chair_8");
  if (chair) Placement::MoveTo(chair, kChairX, kChairY);
  timer = 0.0f;
}

void Lib_Read::PlaceBlocks() {
  blocksPlaced = true;
  if (GameObject* wall = FindObject("Block")) Placement::MoveTo(wall, -577.7f, -143.3f);
  // The remark sits a little wider than the wall and has no body: its Transform alone.
  if (GameObject* remark = FindObject("Blockplayer")) {
    Transform* t = remark->GetComponent<Transform>();
    t->position.x = -587.5f;
    t->position.y = -133.6f;
  }
}

void Lib_Read::Update() {
  Lib_Data* record = Lib_Data::Find();
  if (!blocksPlaced && record && record->progress == Lib_Data::kFound) PlaceBlocks();
  SpriteRenderer* seated = SpriteNamed("Pp_sit");
  if (!seated || !seated->visible || requested_) return;
  SpriteRenderer* eyes = SpriteNamed("SleepAnim");
  timer += kFixedStep;
  if (!sleeping) {
    if (timer < kBeforeSleep) return;
    sleeping = true;
    timer = 0.0f;
    if (eyes) eyes->play = true;
    return;
  }
  if (eyes && eyes->play) {
    timer = 0.0f;
    return;
  }
  if (timer < kAfterSleep) return;
  // The level changes at the end of the frame: one request is enough.
  requested_ = true;
  RequestLevel(kDream);
}

void Lib_Read::Dump(Json::Value& fields) const {
  fields["sleeping"] = sleeping;
  fields["timer"] = timer;
  fields["blocksPlaced"] = blocksPlaced;
}
