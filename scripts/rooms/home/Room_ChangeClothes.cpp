// Room_ChangeClothes: pyjamas off, uniform on.
#include "scripts/rooms/home/Room_ChangeClothes.h"

#include <json/value.h>

#include "graphics/SpriteRenderer.h"
#include "objects/Component.h"
#include "objects/GameObject.h"
#include "objects/Level_Manager.h"
#include "scripts/kit/Cast.h"
#include "scripts/narrative/TextManager.h"
#include "scripts/rooms/home/Home_Data.h"
#include "sound/SoundComponent.h"

namespace {
constexpr const char* kPyjamasLeftBehind = "Home_Room_Sleepwear";
}

void Room_ChangeClothes::Start() {
  player = FindObject(cast::kHero);
  interaction = FindObject("Clothes_Interaction");
  xButton = FindObject("X Button");
  done = false;
}

std::string Room_ChangeClothes::NotYetKey() const {
  const std::string& name = owner->name;
  // An owner named "Clothes_Event" would give the key "Clothes"; a name without "_Event" is used
  // whole.
  return name.substr(0, name.find("_Event"));
}

void Room_ChangeClothes::RunEvent() {
  Home_Data* record = Home_Data::Find();
  // A missing record counts as nothing done, so that case ends at the "not yet" text and record is
  // non-null wherever it is written below.
  const int progress = record ? record->progress : Home_Data::kNothingDone;
  TextManager* text = FindTextManager();
  if (progress == Home_Data::kNothingDone) {
    if (text) text->ShowText(NotYetKey());
    return;
  }
  // Dressed already: the area is switched off by then, so this is not reached in play.
  if (progress != Home_Data::kWashed) return;

  done = true;
  // The owner's picture changes to the pyjamas while the hero's loses them, so both swaps belong
  // to the same step.
  if (SpriteRenderer* clothes = owner->FindComponent<SpriteRenderer>())
    clothes->SetTexture(kPyjamasLeftBehind, false);
  if (SoundComponent* sound = owner->FindComponent<SoundComponent>()) sound->Play();
  // Dress accepts a null hero, so player needs no test here.
  Home_Data::Dress(player);
  if (text) text->ShowText("After Change");
  // Home_Data::OnLevelStart in the next home level copies this count and dresses the hero again
  // from it.
  record->progress = Home_Data::kDressed;
  // Switching off every component of the area, not just one, takes it out of use while the object
  // itself stays in the level.
  if (interaction) {
    for (Component* component : interaction->components) component->active = false;
  }
  // The button hint is a separate object that the loop above does not touch, so it is hidden on
  // its own.
  if (SpriteRenderer* hint = xButton ? xButton->FindComponent<SpriteRenderer>() : nullptr)
    hint->visible = false;
}

void Room_ChangeClothes::Dump(Json::Value& fields) const { fields["done"] = done; }
