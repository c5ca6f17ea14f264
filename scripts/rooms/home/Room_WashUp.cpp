// Room_WashUp: the first wash of the morning.
#include "scripts/rooms/home/Room_WashUp.h"

#include <json/value.h>

#include "graphics/SpriteRenderer.h"
#include "objects/GameObject.h"
#include "objects/Level_Manager.h"
#include "scripts/narrative/TextManager.h"
#include "scripts/rooms/home/Home_Data.h"
#include "sound/SoundComponent.h"

void Room_WashUp::Start() {
  xButton = FindObject("X Button");
  done = false;
}

// The first run gets past the done check and sets progress to kWashed. Later runs end at "Sink
// Done" until Start clears done, so washing again cannot overwrite a progress value that another
// script has stored since.
void Room_WashUp::RunEvent() {
  TextManager* text = FindTextManager();
  if (done) {
    if (text) text->ShowText("Sink Done");
    return;
  }
  done = true;
  if (SoundComponent* sound = owner->FindComponent<SoundComponent>()) sound->Play();
  if (text) text->ShowText("Sink");
  if (SpriteRenderer* tap = owner->FindComponent<SpriteRenderer>()) tap->play = true;
  if (Home_Data* record = Home_Data::Find()) record->progress = Home_Data::kWashed;
  // With no "X Button" the conditional yields a null renderer, so the hint step is skipped and the
  // wash still counts.
  if (SpriteRenderer* hint = xButton ? xButton->FindComponent<SpriteRenderer>() : nullptr)
    hint->visible = false;
}

void Room_WashUp::Dump(Json::Value& fields) const { fields["done"] = done; }
