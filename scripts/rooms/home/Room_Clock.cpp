// Room_Clock: a tick every second near the clock.
#include "scripts/rooms/home/Room_Clock.h"

#include <json/value.h>

#include "logic/LogicSystem.h"
#include "objects/GameObject.h"
#include "scripts/kit/Cast.h"
#include "sound/SoundComponent.h"

namespace {
constexpr float kTickInterval = 1.0f;  // seconds
}  // namespace

void Room_Clock::Start() {
  playerNear = false;
  timer = 0.0f;
}

void Room_Clock::Update() {
  if (!playerNear) return;
  timer += kFixedStep;
  if (timer < kTickInterval) return;
  timer -= kTickInterval;
  if (SoundComponent* sound = owner->FindComponent<SoundComponent>()) sound->Play();
}

void Room_Clock::OnCollisionEnter(GameObject* other) {
  if (cast::IsHero(other)) playerNear = true;
}

void Room_Clock::OnCollisionExit(GameObject* other) {
  if (!cast::IsHero(other)) return;
  playerNear = false;
  timer = 0.0f;
}

// A level switch forgets contacts without exit messages: without this the clock would
// tick on, wherever the hero stands, after he comes back.
void Room_Clock::OnLevelEnd() {
  playerNear = false;
  timer = 0.0f;
}

void Room_Clock::Dump(Json::Value& fields) const {
  fields["playerNear"] = playerNear;
  fields["timer"] = timer;
}
