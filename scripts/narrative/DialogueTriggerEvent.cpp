// DialogueTriggerEvent: music, the hospital's opening dialogue and the title card.
#include "scripts/narrative/DialogueTriggerEvent.h"

#include <json/value.h>

#include "engine/Trace.h"
#include "logic/Behaviour.h"
#include "logic/BaseEvent.h"
#include "objects/Level_Manager.h"
#include "scripts/kit/LevelNames.h"
#include "scripts/kit/LevelRule.h"
#include "scripts/narrative/Dialogue_Manager.h"
#include "sound/SoundSystem.h"

namespace {
// The hospital plays its own music, opens with a dialogue and ends on the title card.
const LevelRule kHospital = LevelRule::Exact(levels::kHospital);
}  // namespace

void DialogueTriggerEvent::Start() {
  dialogueManager = FindObject("Dialogue Manager");
  levelTransitor = FindObject("LevelTransitor");
  levelName = CurrentLevelName();
  waiting = finished = done = false;
  delayTimer = 0.0f;
  if (SOUND)
    SOUND->PlayMusic(kHospital.Matches(levelName) ? "Hospital BGM.wav" : "Somnel BGM 1.wav");
}

void DialogueTriggerEvent::Update() {
  if (done) return;
  auto* manager = GetScript<Dialogue_Manager>(dialogueManager);
  if (waiting) {
    if (!manager || !manager->running) {
      waiting = false;
      finished = true;
    }
    return;
  }
  if (finished) {
    delayTimer += 1.0f / 60.0f;
    if (delayTimer >= kDelay) {
      done = true;
      if (kHospital.Matches(levelName)) {
        // The same line the event manager prints for the events it runs.
        Trace("event", "title");
        if (auto* title = GetScript<BaseEvent>(FindObject("title"))) title->RunEvent();
      }
    }
    return;
  }
  if (kHospital.Matches(levelName) && manager) manager->StartDialogue(0, false);
  waiting = true;
}

void DialogueTriggerEvent::Dump(Json::Value& fields) const {
  fields["waiting"] = waiting;
  fields["finished"] = finished;
  fields["done"] = done;
  fields["delayTimer"] = delayTimer;
}

void DialogueTriggerEvent::Uses(NameUses& out) const {
  for (const char* sound : {"Hospital BGM.wav", "Somnel BGM 1.wav"})
    out.push_back({"sound", sound});
}
