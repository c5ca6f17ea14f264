// Dialogue_Trigger: fire once, hold the walker, release it when the text closes.
#include "scripts/narrative/Dialogue_Trigger.h"

#include <json/value.h>

#include "engine/Diagnostic.h"
#include "graphics/SpriteRenderer.h"
#include "logic/Behaviour.h"
#include "objects/GameObject.h"
#include "objects/Level_Manager.h"
#include "scripts/kit/Cast.h"
#include "scripts/kit/LevelNames.h"
#include "scripts/kit/LevelRule.h"
#include "scripts/narrative/Dialogue_Manager.h"
#include "scripts/narrative/NameNumber.h"
#include "scripts/narrative/TextManager.h"

namespace {

// Levels whose first dialogue trigger shows a portrait other than the hero's.
struct TriggerPortraitRow {
  LevelRule rule;
  const char* trigger;
  const char* portrait;  // "INV": no portrait (a voice)
};
const TriggerPortraitRow kTriggerPortraits[] = {
    {LevelRule::Exact(levels::kDungeonAB), "Dialog Trigger_0", "CloneFace"},
    {LevelRule::Exact(levels::kHomeLivingSomnel), "Dialog Trigger_0", "INV"},
};

}  // namespace

void Dialogue_Trigger::Start() {
  dialogueManager = FindObject("Dialogue Manager");
  textManager = FindObject("Text Manager");
  triggered = false;
  playerHeld = false;
  levelName = CurrentLevelName();
  // The number after the last "_" picks the dialogue: "Dialog Trigger_2" gives 2. A name without
  // one gives -1, which OnCollisionEnter refuses.
  dialogueIndex = NameNumber::IntAfterLast(owner->name, '_').value_or(-1);
  if (dialogueIndex < 0) {
    Diagnose("Dialogue_Trigger", LevelSubject(levelName),
             "\"%s\" names no dialogue number; it does nothing", owner->name.c_str());
  }
}

void Dialogue_Trigger::OnCollisionEnter(GameObject* other) {
  if (triggered || dialogueIndex < 0 || !cast::IsHeroOrClone(other)) return;
  auto* manager = GetScript<Dialogue_Manager>(dialogueManager);
  // Leaves before triggered is set, so a later entry can try again.
  if (!manager) return;
  // Not held, so Dialogue_Manager gives the hero back control; the body switched off below is this
  // trigger's own to switch on again, which matters when the clone walked in.
  manager->StartDialogue(dialogueIndex, false);

  player = other;
  if (auto* behaviour = other->FindComponent<Behaviour>()) behaviour->active = false;
  if (auto* sprite = other->FindComponent<SpriteRenderer>()) {
    sprite->play = false;
    sprite->RestartAnimation();
  }
  // Set even when StartDialogue started nothing, for instance because the dialogue had played;
  // Update then lets the body go as soon as no text is showing.
  triggered = true;
  playerHeld = true;

  // Both the level and the trigger's object name must fit; other triggers leave the portrait as it
  // is.
  for (const TriggerPortraitRow& row : kTriggerPortraits) {
    if (!row.rule.Matches(levelName) || owner->name != row.trigger) continue;
    if (TextManager* text = GetScript<TextManager>(textManager)) text->SetPortrait(row.portrait);
  }
}

void Dialogue_Trigger::Update() {
  // playerHeld implies that player was set, so the pointer needs no test below.
  if (!triggered || !playerHeld) return;
  TextManager* text = GetScript<TextManager>(textManager);
  if (text && text->active) return;
  if (auto* behaviour = player->FindComponent<Behaviour>()) behaviour->active = true;
  playerHeld = false;
}

void Dialogue_Trigger::Dump(Json::Value& fields) const {
  fields["triggered"] = triggered;
  fields["playerHeld"] = playerHeld;
  fields["dialogueIndex"] = dialogueIndex;
}
