// Flash timing: the first flash 7.5 s after the start (it re-applies the normal scheme
// the file shows), then one 9 s after each scheme change.
#include "scripts/menus/NewMainMenu.h"

#include <json/value.h>

#include "graphics/SpriteRenderer.h"
#include "logic/LogicSystem.h"
#include "objects/GameObject.h"
#include "scripts/menus/MenuObjects.h"
#include "scripts/menus/MenuScheme.h"
#include "sound/SoundSystem.h"

namespace {

constexpr const char* kUnit = "NewMainMenu";
constexpr float kFirstFlash = 7.5f;  // seconds
constexpr float kFlashEvery = 9.0f;  // seconds after a scheme change

// In this order: the four feet (sprites), then the seventeen texts.
constexpr const char* kTitleNames[] = {
    "Left_Foot",      "Right_Foot",     "Left_Foot_2", "Right_Foot_2", "Tittle",
    "Menu_Button",    "How_to_Button",  "Start_Button", "Options_Button", "Credits_Button",
    "Quit_Button",    "Yes_Button",     "No_Button",   "Comfirmation", "Start_HG",
    "How_to_HG",      "Options_HG",     "Credits_HG",  "Quit_HG",      "Yes_HG",
    "No_HG",
};

}  // namespace

void NewMainMenu::Start() {
  timer = kFirstFlash;
  dreamNext = false;
  counting = true;
  titleObjects.clear();
  for (const char* name : kTitleNames) titleObjects.push_back(MenuObjects::Require(name, kUnit));
  box = MenuObjects::Require("Comfirmation_Box", kUnit);
  flash = MenuObjects::Require("Flash", kUnit);
  if (SOUND) SOUND->PlayMusic("Menu.wav");
}

void NewMainMenu::Update() {
  if (counting) timer -= kFixedStep;
  SpriteRenderer& flashSprite = MenuObjects::Sprite(flash);
  if (timer < 0.0f) {
    timer = 0.0f;
    counting = false;
    flashSprite.play = true;
    flashSprite.visible = true;
  }
  // The one-shot flash clears play on its last cell: the scheme changes under its white.
  if (flashSprite.visible && !flashSprite.play) ApplyScheme();
}

void NewMainMenu::ApplyScheme() {
  const bool dream = dreamNext;
  MenuScheme::Paint(dream, MenuObjects::Sprite(owner), box, titleObjects);
  MenuObjects::Sprite(MenuObjects::Require("corwins", kUnit)).visible = dream;
  MenuObjects::Sprite(MenuObjects::Require("corwinc", kUnit)).visible = dream;
  MenuObjects::Sprite(MenuObjects::Require("corwin", kUnit)).visible = !dream;
  SpriteRenderer& flashSprite = MenuObjects::Sprite(flash);
  flashSprite.RestartAnimation();
  flashSprite.visible = false;
  timer = kFlashEvery;
  counting = true;
  dreamNext = !dreamNext;
}

void NewMainMenu::Dump(Json::Value& fields) const {
  fields["timer"] = timer;
  fields["dreamNext"] = dreamNext;
  fields["counting"] = counting;
  fields["titleObjects"] = static_cast<Json::UInt>(titleObjects.size());
}

void NewMainMenu::Uses(NameUses& out) const {
  for (const char* sound : {"Menu.wav"}) out.push_back({"sound", sound});
}
