// Lib2ManagerAfter: the announcement, the dialogue, and the book picked up.
#include "scripts/player/library/Lib2ManagerAfter.h"

#include <json/value.h>

#include "engine/FixedStep.h"
#include "graphics/SpriteRenderer.h"
#include "logic/Behaviour.h"
#include "objects/GameObject.h"
#include "objects/Level_Manager.h"
#include "objects/Transform.h"
#include "scripts/kit/Cast.h"
#include "scripts/narrative/Dialogue_Manager.h"
#include "scripts/narrative/TextManager.h"
#include "scripts/player/PlayerBehaviour.h"
#include "scripts/rooms/school/Clue.h"

// Plays the closing sequence one step at a time: Update waits until the text box is idle, then
// moves on to the next step, with the flags cleared here recording how far it has got. The
// announcement comes first, then a short delay and the dialogue, and ShowClue last. Without a
// TextManager the whole sequence stands still.
void Lib2ManagerAfter::Start() {
  textManager = FindObject("Text Manager");
  announced = dialoguePending = clueShown = false;
  delay = 0.0f;
}

void Lib2ManagerAfter::Update() {
  auto* text = GetScript<TextManager>(textManager);
  if (!text) return;
  if (!announced) {
    text->SetPortrait("lib_speakers");
    if (auto* hero = GetScript<PlayerBehaviour>(FindObject(cast::kHero))) hero->SetControllable(false);
    text->ShowString(kAnnouncement);
    announced = dialoguePending = true;
    return;
  }
  if (text->active) return;
  if (dialoguePending) {
    // The delay counts logic steps, so it lasts the same at every frame rate.
    delay += kFixedStep;
    // With 1/60 second added per step, 0.3 seconds takes about 18 steps, counted only while no
    // text is showing.
    if (delay < kDialogueDelay) return;
    if (auto* dialogue = GetScript<Dialogue_Manager>(FindObject("Dialogue Manager")))
      dialogue->StartDialogue(0, false);
    // Cleared even if no Dialogue_Manager was found, so the clue still follows.
    dialoguePending = false;
    return;
  }
  if (!clueShown) ShowClue();
}

void Lib2ManagerAfter::ShowClue() {
  // Set before the lookups, so a missing object means no clue rather than a new search on every
  // step.
  clueShown = true;
  if (GameObject* papers = FindObject("Papersbook")) {
    if (auto* sprite = papers->FindComponent<SpriteRenderer>()) sprite->visible = false;
  }
  GameObject* seat = FindObject("Read_Event");
  auto* clue = GetScript<Clue>(FindObject("Clue"));
  if (!seat || !clue) return;
  const glm::vec3& at = seat->GetComponent<Transform>()->position;
  clue->ShowItem(false, 0, true, "BookClue", at.x, at.y);
}

void Lib2ManagerAfter::Dump(Json::Value& fields) const {
  fields["announced"] = announced;
  fields["dialoguePending"] = dialoguePending;
  fields["delay"] = delay;
  fields["clueShown"] = clueShown;
}
