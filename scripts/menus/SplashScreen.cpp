// The splash: 3 s of logo, then 1.5 alpha per step (170 steps from opaque).
#include "scripts/menus/SplashScreen.h"

#include <json/value.h>

#include "engine/InputSys.h"
#include "graphics/SpriteRenderer.h"
#include "logic/LogicSystem.h"
#include "objects/GameObject.h"
#include "objects/Level_Manager.h"
#include "scripts/kit/LevelNames.h"
#include "scripts/menus/MenuObjects.h"
#include "sound/SoundSystem.h"

float splashClock = 0.0f;

namespace {
constexpr float kFadePerStep = 1.5f;  // alpha units per step
}

void SplashScreen::Start() {
  delay = 3.0f;
  if (SOUND) SOUND->PlayMusic("Menu.wav");
}

void SplashScreen::Update() {
  splashClock += kFixedStep;
  SpriteRenderer& logo = MenuObjects::Sprite(owner);
  // Space is polled only once the delay has passed, so a press made before it never
  // latches and does nothing.
  if (splashClock >= delay) {
    logo.color.a -= kFadePerStep;
    if (IsKeyReleased(keys::kSpace)) RequestLevel(levels::kMenu);
  }
  // A logo already transparent (also one written with alpha 0) leaves at once, and
  // keeps asking every step until the switch happens.
  if (logo.color.a <= 0.0f) RequestLevel(levels::kMenu);
}

void SplashScreen::Dump(Json::Value& fields) const {
  fields["delay"] = delay;
  fields["splashClock"] = splashClock;
}

void SplashScreen::Uses(NameUses& out) const {
  for (const char* sound : {"Menu.wav"}) out.push_back({"sound", sound});
}
