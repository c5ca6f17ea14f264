// Cat: the meow cycle, for ever.
#include "scripts/rooms/library/Cat.h"

#include <json/value.h>

#include "engine/FixedStep.h"
#include "objects/GameObject.h"
#include "sound/SoundComponent.h"

void Cat::Start() {
  timer = 0.0f;
  index = 0;
}

void Cat::Update() {
  timer += kFixedStep;
  if (timer < kIntervals[index]) return;
  if (auto* sound = owner->FindComponent<SoundComponent>()) sound->PlaySound("meow.wav");
  timer = 0.0f;
  // The index wraps from 5 to 0. Counted from Start, the meows fall at about 1.0, 4.2, 9.6, 13.7,
  // 20.7 and 24.7 s, and then the 1.0 s interval comes round again.
  index = (index + 1) % kCycle;
}

void Cat::Dump(Json::Value& fields) const {
  fields["timer"] = timer;
  fields["index"] = index;
}

void Cat::Uses(NameUses& out) const {
  for (const char* sound : {"meow.wav"}) out.push_back({"sound", sound});
}
