// Detector: the alarm at the door.
#include "scripts/rooms/library/Detector.h"

#include <json/value.h>

#include "graphics/SpriteRenderer.h"
#include "logic/Behaviour.h"
#include "objects/GameObject.h"
#include "objects/Level_Manager.h"
#include "scripts/narrative/Dialogue_Manager.h"
#include "sound/SoundComponent.h"

namespace {

SpriteRenderer* OtherPost() {
  GameObject* post = FindObject("Door Sensor");
  return post ? post->FindComponent<SpriteRenderer>() : nullptr;
}

void Flash(SpriteRenderer* sprite, float frameTime) {
  if (!sprite) return;
  sprite->SetTexture("Detector_Flash", true);
  sprite->frameTime = frameTime;
  sprite->loop = true;
  sprite->play = true;
}

// Called on every quiet step, so the texture is set only when another picture is showing.
void Rest(SpriteRenderer* sprite, const char* picture) {
  if (sprite && sprite->GetName() != picture) sprite->SetTexture(picture, false);
}

}  // namespace

void Detector::RunEvent() {
  // Bumps during the alarm's dialogue are ignored. Otherwise each would restart the sound and the
  // dialogue.
  if (alarmed) return;
  auto* sound = owner->FindComponent<SoundComponent>();
  if (sound) {
    if (sound->IsPlaying()) sound->Stop();
    sound->PlaySound("Detector.wav");
  }
  Flash(owner->FindComponent<SpriteRenderer>(), kFlashFrame);
  Flash(OtherPost(), kFlashFrame);
  if (auto* dialogue = GetScript<Dialogue_Manager>(FindObject("Dialogue Manager"))) {
    dialogue->StartDialogue(kDialogue, false);
    // The alarm says it again at every bump.
    dialogue->played[kDialogue] = false;
  }
  alarmed = true;
}

void Detector::Update() {
  auto* dialogue = GetScript<Dialogue_Manager>(FindObject("Dialogue Manager"));
  // Without a Dialogue_Manager there is nothing to wait for, so the alarm is ready again on the
  // next Update.
  if (alarmed && !(dialogue && dialogue->running)) alarmed = false;
  auto* sound = owner->FindComponent<SoundComponent>();
  // The flashing lasts as long as the sound, independently of the dialogue: alarmed may clear
  // while the posts still flash, or stay set after they rest. With no SoundComponent the posts go
  // back to rest on the next Update.
  if (sound && sound->IsPlaying()) return;
  Rest(owner->FindComponent<SpriteRenderer>(), kRest);
  Rest(OtherPost(), kRest);
}

void Detector::Dump(Json::Value& fields) const { fields["alarmed"] = alarmed; }

void Detector::Uses(NameUses& out) const {
  for (const char* sound : {"Detector.wav"}) out.push_back({"sound", sound});
}
