// ElectricalBox_Event: the failing breaker, and the one that holds.
#include "scripts/rooms/dream/ElectricalBox_Event.h"

#include <json/value.h>

#include "engine/FixedStep.h"
#include "graphics/SpriteRenderer.h"
#include "logic/Behaviour.h"
#include "objects/GameObject.h"
#include "objects/Level_Manager.h"
#include "scripts/narrative/TextManager.h"
#include "scripts/rooms/dream/DreamRecord.h"
#include "scripts/rooms/school/School_Data.h"
#include "sound/SoundComponent.h"

namespace {

constexpr const char* kUnit = "ElectricalBox_Event";

}  // namespace

void ElectricalBox_Event::Start() {
  animating = false;
  timer = 0.0f;
  // The box starts on the still picture, the same one each try sets before anything moves.
  Show("BreakerOff", false);
}

void ElectricalBox_Event::RunEvent() {
  TextManager* text = GetScript<TextManager>(FindObject("Text Manager"));
  School_Data* record = DreamRecord();
  if (!record)
    once_.Report("record", kUnit, LevelSubject(),
                 "no object \"School_Data_After\"; the box acts as if no flag were set");
  // A missing record fails this test, so the box then behaves as on a failed try, only without
  // noting it.
  if (record && record->laptop1Unplugged) {
    if (text) text->ShowString(kHolds);
    Show("BreakerOff", false);
    Play("BreakerOn.wav");
    // A failed try less than kSnapBack ago may still be waiting; clearing the flag keeps Update
    // from playing "breaker" over the breaker that now holds.
    animating = false;
    return;
  }
  // The laptop, the desk and the cage all test this flag, so nothing further opens up until the
  // box has been tried once.
  if (record) record->breakerTried = true;
  if (text) text->ShowString(kSnapsBack);
  Play("BreakerOff.wav");
  Show("BreakerOff", false);
  animating = true;
  // Each failed try counts from zero: a second one 0.2 s after the first moves the snap to 0.5 s
  // after the first.
  timer = 0.0f;
}

void ElectricalBox_Event::Update() {
  if (!animating) return;
  timer += kFixedStep;
  if (timer < kSnapBack) return;
  // Cleared before the animation starts, so one failed try plays it once and later steps return at
  // the top.
  animating = false;
  Show("breaker", true);
  if (SpriteRenderer* sprite = owner->FindComponent<SpriteRenderer>()) sprite->play = true;
}

void ElectricalBox_Event::Play(const char* sound) {
  if (SoundComponent* own = owner->FindComponent<SoundComponent>()) own->PlaySound(sound);
}

void ElectricalBox_Event::Show(const char* picture, bool animation) {
  if (SpriteRenderer* sprite = owner->FindComponent<SpriteRenderer>()) sprite->SetTexture(picture, animation);
}

void ElectricalBox_Event::Dump(Json::Value& fields) const {
  fields["animating"] = animating;
  fields["timer"] = timer;
}

void ElectricalBox_Event::Uses(NameUses& out) const {
  for (const char* sound : {"BreakerOff.wav", "BreakerOn.wav"}) out.push_back({"sound", sound});
}
