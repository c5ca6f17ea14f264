// HospitalEnding: the title card's fifteen-second timeline, counted in 1/60 s steps.
#include "scripts/rooms/hospital/HospitalEnding.h"

#include <json/value.h>

#include "engine/FixedStep.h"
#include "graphics/SpriteRenderer.h"
#include "graphics/TextRenderer.h"
#include "logic/Behaviour.h"
#include "objects/GameObject.h"
#include "objects/LevelTransitor.h"
#include "objects/Level_Manager.h"
#include "scripts/kit/Partner.h"
#include "sound/SoundComponent.h"

// Each paragraph is two lines of its box. Together they stay well inside the 6.2 s of the
// typing sound at one character a step; a resumed sound that has ended never restarts.
const char* const HospitalEnding::kFirstText =
    "The doctors say the sleep comes in episodes that last days or weeks, and between them "
    "life is normal. I may go home.";
const char* const HospitalEnding::kSecondText =
    "I won't just wait for the next one. I'll read up on it myself, in the library, and "
    "understand what it is.";

namespace {

constexpr const char* kUnit = "HospitalEnding";

// 255 x t over a one-second fade, full from 0.9 s so the last steps do not crawl.
float FadeAlpha(float t) {
  // Halfway, t = 0.5 gives 127.5. At t = 0.9 the result is 255 instead of 229.5.
  return t >= HospitalEnding::kFullFrom ? 255.0f : 255.0f * t;
}

}  // namespace

void HospitalEnding::Start() {
  title = definition = explanation = transitor = monitor = soundManager_ = nullptr;
  FindPartner(title, "title", once_, kUnit, "the card does not show");
  FindPartner(definition, "definition", once_, kUnit, "the first paragraph is skipped");
  FindPartner(explanation, "explanation", once_, kUnit, "the second paragraph is skipped");
  FindPartner(transitor, "LevelTransitor", once_, kUnit, "the library is requested without a fade");
  FindPartner(monitor, "Monitor", once_, kUnit, "nothing beeps");
  active = false;
  soundIdle = true;
  timer = characterTimer = 0.0f;
  // The paragraphs are filled after the lookups because they depend on them. Without its box a
  // paragraph starts empty, which Update reads as already typed, so a missing "definition" does
  // not hold back the second paragraph.
  firstParagraph = definition ? kFirstText : "";
  secondParagraph = explanation ? kSecondText : "";
  for (GameObject* paragraph : {definition, explanation}) {
    if (TextRenderer* text = Text(paragraph)) {
      text->text.clear();
      // The paragraphs appear by typing and not by fading, so their boxes are emptied but fully
      // opaque from the start.
      text->color.a = 255.0f;
      text->Rebuild();
    }
  }
  done = false;
}

TextRenderer* HospitalEnding::Text(GameObject* object) const {
  return object ? object->FindComponent<TextRenderer>() : nullptr;
}

SoundComponent* HospitalEnding::Typing() {
  GameObject* object = FindPartner(soundManager_, "SoundManager", once_, kUnit, "the typing is silent");
  return object ? object->FindComponent<SoundComponent>() : nullptr;
}

// Has three phases: beeping until RunEvent sets active, then the timeline, then nothing once done
// is set. Both timers advance only in the timeline, so its times count from RunEvent and not from
// the loading of the level.
void HospitalEnding::Update() {
  if (done) return;
  SoundComponent* beep = monitor ? monitor->FindComponent<SoundComponent>() : nullptr;
  if (!active) {
    // Play is called again only after the sound has ended, which repeats the beep without
    // restarting it on every step.
    if (beep && !beep->IsPlaying()) beep->Play();
    return;
  }
  if (beep) beep->Stop();
  timer += kFixedStep;
  characterTimer += kFixedStep;
  FadeIn();

  SoundComponent* typing = Typing();
  // The first paragraph has 116 characters. At one a step of 1/60 s it takes about 1.9 s, so it
  // ends near 3.9 s, before the second is due at 5 s. If it ran longer, the second would wait for
  // it, since the other branch needs firstParagraph empty.
  if (timer >= kFirstParagraph && !firstParagraph.empty()) {
    // soundIdle turns false with the first typed character, so the sound is started once and not
    // on every step.
    if (soundIdle && typing) typing->PlaySound(kTypingSound);
    if (TypeOne(firstParagraph, definition)) soundIdle = false;
    if (firstParagraph.empty()) {
      // Paused and not stopped, so that the second paragraph can pick the sound up where it left
      // off.
      if (typing) typing->Pause();
      soundIdle = true;
    }
  } else if (timer >= kSecondParagraph && firstParagraph.empty() && !secondParagraph.empty() &&
             characterTimer >= kCharacterTime) {
    // Resumed where the first paragraph paused it; without a first paragraph it starts.
    if (soundIdle && typing) {
      if (typing->paused)
        typing->Resume();
      else
        typing->PlaySound(kTypingSound);
    }
    if (TypeOne(secondParagraph, explanation)) soundIdle = false;
    if (secondParagraph.empty()) {
      if (typing) typing->Stop();
      soundIdle = true;
    }
  }
  // Leaving depends on the timer alone. Text still untyped at 15 s would be cut off.
  if (timer >= kLeave) Leave();
}

// The sprite fades during the first second and the text during the next. At timer = 1.5 the sprite
// is left at 255 and the text gets 127.5. After 2 s neither is written again.
void HospitalEnding::FadeIn() {
  if (!title) return;
  if (timer <= kTitleFade) {
    if (auto* sprite = title->FindComponent<SpriteRenderer>()) sprite->color.a = FadeAlpha(timer);
  } else if (timer <= 2.0f * kTitleFade) {
    if (auto* text = title->FindComponent<TextRenderer>()) text->color.a = FadeAlpha(timer - kTitleFade);
  }
}

// The paragraph must not be empty: erasing from an empty string does nothing, yet the result would
// still be true. Callers check this first.
bool HospitalEnding::TypeOne(std::string& paragraph, GameObject* target) {
  if (characterTimer < kCharacterTime) return false;
  if (TextRenderer* text = Text(target)) text->AppendText(paragraph.substr(0, 1));
  // The character is used up even when the target has no TextRenderer, so the paragraph still runs
  // out and the timeline moves on.
  paragraph.erase(0, 1);
  characterTimer = 0.0f;
  return true;
}

void HospitalEnding::Leave() {
  active = false;
  // Makes Update return at once from now on, so the transition is requested a single time.
  done = true;
  if (auto* fade = GetScript<LevelTransitor>(transitor)) {
    fade->StartTransition(kNextLevel);
    return;
  }
  // Waiting for a fade that never comes would leave the game on this screen for good.
  RequestLevel(kNextLevel);
}

void HospitalEnding::Dump(Json::Value& fields) const {
  fields["timer"] = timer;
  fields["characterTimer"] = characterTimer;
  fields["active"] = active;
  fields["soundIdle"] = soundIdle;
  fields["done"] = done;
  fields["firstParagraphLeft"] = static_cast<int>(firstParagraph.size());
  fields["secondParagraphLeft"] = static_cast<int>(secondParagraph.size());
}

void HospitalEnding::Uses(NameUses& out) const {
  for (const char* sound : {"Typewriter.wav"}) out.push_back({"sound", sound});
}
