// TV_event: channel hopping, white noise, sleep.
#include "scripts/rooms/home/TV_event.h"

#include "graphics/SpriteRenderer.h"
#include "logic/Behaviour.h"
#include "logic/LogicSystem.h"
#include "objects/GameObject.h"
#include "objects/Level_Manager.h"
#include "scripts/kit/Cast.h"
#include "scripts/kit/LevelNames.h"
#include "scripts/narrative/TextData.h"
#include "scripts/narrative/TextManager.h"
#include "scripts/player/PlayerBehaviour.h"
#include "sound/SoundComponent.h"

namespace {

constexpr const char* kChannels = "TV_SkippingChannels.wav";
constexpr const char* kStatic = "TV_WhiteNoise.wav";
constexpr const char* kDream = levels::kHomeLivingSomnel;

SpriteRenderer* SpriteOf(GameObject* object) {
  return object ? object->FindComponent<SpriteRenderer>() : nullptr;
}

}  // namespace

// Looks the partners up once and keeps the pointers for the whole scene. An owner without TextData
// leaves line as it was, which is empty at first.
void TV_event::Start() {
  player = FindObject(cast::kHero);
  textManager = FindObject("Text Manager");
  playerSprite = FindObject("player_sprite");
  sleepAnimation = FindObject("SleepAnim");
  if (TextData* data = owner->FindComponent<TextData>()) line = data->text;
}

void TV_event::RunEvent() {
  // A second run during either wait would start the channel sound and the chatter over again, so
  // it is ignored.
  if (watching || sleeping) return;
  if (SpriteRenderer* seated = SpriteOf(playerSprite)) seated->visible = true;
  if (SpriteRenderer* standing = SpriteOf(player)) standing->visible = false;
  watching = true;
  if (SoundComponent* sound = owner->FindComponent<SoundComponent>()) sound->PlaySound(kChannels);
  if (TextManager* text = GetScript<TextManager>(textManager)) text->ShowString(line);
  // The chatter comes from the TV: no face beside it.
  if (SpriteRenderer* portrait = SpriteOf(FindObject("Text_Sprite"))) portrait->visible = false;
}

// Two waits share one timer. RunEvent sets watching, and after 1.5 s that gives way to sleeping.
// After another 1.5 s the dream level is requested, about 3 s after the hero sat down. With
// neither flag set the timer stands still.
void TV_event::Update() {
  if (!watching && !sleeping) return;
  KeepPlayerStill();
  timer -= kFixedStep;
  if (timer > 0.0f) return;
  if (watching) {
    if (SpriteRenderer* eyes = SpriteOf(sleepAnimation)) eyes->play = true;
    if (SoundComponent* sound = owner->FindComponent<SoundComponent>()) {
      sound->Stop();
      sound->PlaySound(kStatic);
    }
    watching = false;
    sleeping = true;
    // Without this refill the timer would still be at or below zero on the next step, and the
    // level would change before the static was heard.
    timer = kWait;
    return;
  }
  RequestLevel(kDream);
}

// Runs on every step of both waits, so control handed back by other code lasts no longer than the
// next Update. SetControllable is called only when the hero is controllable at that moment.
void TV_event::KeepPlayerStill() const {
  PlayerBehaviour* hero = GetScript<PlayerBehaviour>(player);
  if (hero && hero->controllable) hero->SetControllable(false);
}

void TV_event::Dump(Json::Value& fields) const {
  fields["watching"] = watching;
  fields["sleeping"] = sleeping;
  fields["timer"] = timer;
}

void TV_event::Uses(NameUses& out) const {
  // These names must match kChannels and kStatic, since the list is written out separately from
  // the PlaySound calls.
  for (const char* sound : {"TV_SkippingChannels.wav", "TV_WhiteNoise.wav"})
    out.push_back({"sound", sound});
}
