// Ending: heading, typed lines, title, final phase and the reset into the menu.
#include "scripts/rooms/ending/Ending.h"

#include <algorithm>
#include <json/value.h>

#include "engine/Engine.h"
#include "engine/FixedStep.h"
#include "engine/Trace.h"
#include "engine/UserFiles.h"
#include "graphics/SpriteRenderer.h"
#include "graphics/TextRenderer.h"
#include "objects/GameObject.h"
#include "objects/Level_Manager.h"
#include "scripts/kit/ChapterProgress.h"
#include "scripts/kit/LevelNames.h"
#include "sound/SoundComponent.h"

// One display line each in its box; gentle and plain: no cure and no cause is claimed.
const char* const Ending::kLines[kLineCount] = {
    "A rare sleep disorder: spells of very long, deep sleep.",
    "The episodes come and go, and can last days or weeks.",
    "Between them, life is completely normal.",
    "During them, he is hard to wake, and confused.",
};

namespace {

// Diagnostics name the script by its registered name (the level happens to share it).
constexpr const char* kUnit = "Ending";

// Rises by step to 255 and stops there: a file alpha that is not a multiple of the step
// still arrives. True once at 255.
bool Rise(float& alpha) {
  alpha = std::min(255.0f, alpha + Ending::kFadeStep);
  return alpha >= 255.0f;
}

}  // namespace

void Ending::Report(const std::string& key, const char* text) {
  once_.Report(key, kUnit, LevelSubject(), "%s", text);
}

void Ending::Start() {
  timer = 0.0f;
  index = 0;
  pausedOnce = false;
  captionFading = true;
  finalPhase = false;
  requested = false;
  startedLine = -1;
  title = FindObject("Quillmoor");
  if (!title) Report("Quillmoor", "no object \"Quillmoor\": the title is not shown");
  textObjects.clear();
  for (int i = 0;; ++i) {
    GameObject* text = FindObject("Text" + std::to_string(i));
    if (!text) break;
    if (auto* renderer = text->FindComponent<TextRenderer>()) {
      renderer->text.clear();
      renderer->Rebuild();
    }
    textObjects.push_back(text);
  }
  // One line each: objects past the fourth would be typed from past the end of the lines.
  if (static_cast<int>(textObjects.size()) > kLineCount)
    Report("Text", "more than four \"Text\" objects: the extra ones stay empty");
  count = std::min(static_cast<int>(textObjects.size()), kLineCount);
  lines.assign(kLines, kLines + kLineCount);
  if (!owner->FindComponent<SoundComponent>())
    Report("sound", "no SoundComponent on the card: the typing is silent");
}

void Ending::Update() {
  if (requested) return;
  if (captionFading) {
    auto* heading = owner->FindComponent<TextRenderer>();
    if (!heading) Report("heading", "no TextRenderer on the card: no heading");
    if (!heading || Rise(heading->color.a)) captionFading = false;
    return;
  }
  timer += kFixedStep;
  if (index < count) {
    TypeLine();
  } else if (!finalPhase) {
    RaiseTitle();
  } else {
    RunFinalPhase();
  }
}

void Ending::TypeLine() {
  std::string& line = lines[index];
  auto* sound = owner->FindComponent<SoundComponent>();
  if (!line.empty()) {
    if (startedLine != index) {
      startedLine = index;
      Trace("ending", "line " + std::to_string(index));
    }
    // The typing sound is one take, not a loop: started again whenever it has ended.
    if (sound && !sound->IsPlaying()) sound->Play();
    if (auto* text = textObjects[index]->FindComponent<TextRenderer>()) text->AppendText(line.substr(0, 1));
    line.erase(0, 1);
    return;
  }
  if (sound) sound->Stop();
  if (!pausedOnce) {
    pausedOnce = true;
    timer = 0.0f;
  }
  if (timer >= kLinePause) {
    ++index;
    timer = 0.0f;
  }
}

void Ending::RaiseTitle() {
  bool up = true;
  if (title) {
    if (auto* sprite = title->FindComponent<SpriteRenderer>()) up = Rise(sprite->color.a) && up;
    if (auto* text = title->FindComponent<TextRenderer>()) up = Rise(text->color.a) && up;
  }
  if (!up) return;
  finalPhase = true;
  timer = 0.0f;
  Trace("ending", "final");
  for (GameObject* object : textObjects)
    if (auto* text = object->FindComponent<TextRenderer>()) text->visible = false;
  if (auto* sprite = owner->FindComponent<SpriteRenderer>()) sprite->visible = false;
  if (auto* text = owner->FindComponent<TextRenderer>()) text->visible = false;
}

void Ending::RunFinalPhase() {
  if (timer >= kCardFadeFrom && title) {
    if (auto* sprite = title->FindComponent<SpriteRenderer>())
      sprite->color.a = std::max(0.0f, sprite->color.a - kFadeStep);
  }
  if (timer < kResetAt) return;
  // Every level is loaded again from its file: nothing of this game reaches the next,
  // and the story is over, so no Continue is offered any more.
  ChapterProgress::Clear(UserFiles::ProgressPath());
  ENGINE->resetPending = true;
  RequestLevel(levels::kMenu);
  finalPhase = false;
  requested = true;
}

void Ending::Dump(Json::Value& fields) const {
  fields["index"] = index;
  fields["count"] = count;
  fields["timer"] = timer;
  fields["pausedOnce"] = pausedOnce;
  fields["captionFading"] = captionFading;
  fields["finalPhase"] = finalPhase;
}
