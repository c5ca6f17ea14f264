// Hospital: the waking caption, written into the owner's own TextRenderer and hidden with
// its panel after five seconds, whatever the dialogue below it is doing.
#include "scripts/rooms/hospital/Hospital.h"

#include <json/value.h>

#include "engine/FixedStep.h"
#include "graphics/SpriteRenderer.h"
#include "graphics/TextRenderer.h"
#include "objects/GameObject.h"
#include "objects/Level_Manager.h"

// Plain ASCII: the fonts hold glyphs 0 to 127 only, so "..." stands for an ellipsis.
const char* const Hospital::kCaption =
    "I'm awake... again.\n"
    "How long did I sleep this time?\n"
    "A day? A week? Longer?";

void Hospital::Start() {
  duration = kDuration;
  timer = 0.0f;
  caption = kCaption;
  auto* sprite = owner->FindComponent<SpriteRenderer>();
  auto* text = owner->FindComponent<TextRenderer>();
  if (!sprite || !text) {
    // A panel without its words, or words floating without their panel, would read as a
    // fault; the room shows neither.
    once_.Report("parts", "Hospital_Room", LevelSubject(),
                 "\"%s\" has no %s; the caption is not shown", owner->name.c_str(),
                 sprite ? "TextRenderer" : "SpriteRenderer");
    Hide();
    return;
  }
  text->text = caption;
  text->Rebuild();
}

void Hospital::Update() {
  timer += kFixedStep;
  if (timer >= duration) Hide();
}

void Hospital::Hide() {
  if (auto* sprite = owner->FindComponent<SpriteRenderer>()) sprite->visible = false;
  if (auto* text = owner->FindComponent<TextRenderer>()) text->visible = false;
}

void Hospital::Dump(Json::Value& fields) const {
  fields["timer"] = timer;
  fields["duration"] = duration;
}
