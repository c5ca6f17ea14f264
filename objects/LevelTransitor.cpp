// The cover fade between rooms.
#include "objects/LevelTransitor.h"

#include <json/value.h>

#include "graphics/Graphics.h"
#include "graphics/SpriteRenderer.h"
#include "objects/GameObject.h"
#include "objects/Level_Manager.h"

SpriteRenderer* LevelTransitor::Cover() const { return owner->GetComponent<SpriteRenderer>(); }

void LevelTransitor::StartTransition(const std::string& level) {
  targetLevel = level;
  // The next room's pictures decode during the fade, so its start does not wait for them.
  if (GRAPHICS) GRAPHICS->PrefetchLevel(level);
  fading = true;
  fadingIn = false;
  fadeOnly = false;
}

bool LevelTransitor::FadeInStillDark() const {
  return fading && fadingIn && Cover()->color.a > 127.5f;
}

void LevelTransitor::Update() {
  if (!fading) return;
  float& alpha = Cover()->color.a;
  if (fadingIn) {
    alpha -= kFadeStep;
    if (alpha <= 0.0f) {
      alpha = 0.0f;
      fading = false;
      fadingIn = false;
      fadeOnly = false;
    }
    return;
  }
  alpha += kFadeStep;
  if (alpha < 255.0f) return;
  alpha = 255.0f;
  fadingIn = true;
  // With fadeOnly the fade simply turns round and clears the cover again.
  if (fadeOnly) return;
  fading = false;
  noFadeIn = false;
  RequestLevel(targetLevel);
}

void LevelTransitor::OnLevelStart() {
  if (skipLevelStart) {
    skipLevelStart = false;
    return;
  }
  if (noFadeIn) return;
  fading = true;
  // A finished fade-in leaves fadingIn false; a room left by a plain request would then
  // fade to black on its next start and request an empty target. A start always clears.
  fadingIn = true;
}

void LevelTransitor::Dump(Json::Value& fields) const {
  fields["targetLevel"] = targetLevel;
  fields["fadeOnly"] = fadeOnly;
  fields["noFadeIn"] = noFadeIn;
  fields["skipLevelStart"] = skipLevelStart;
  fields["fading"] = fading;
  fields["fadingIn"] = fadingIn;
}
