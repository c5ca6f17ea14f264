// DungeonFinalLever: the prompt, the pull and the lever that will not move.
#include "scripts/player/dungeon/DungeonFinalLever.h"

#include <json/value.h>

#include "engine/Trace.h"
#include "graphics/SpriteRenderer.h"
#include "logic/Behaviour.h"
#include "objects/GameObject.h"
#include "objects/Level_Manager.h"
#include "scripts/kit/Cast.h"
#include "scripts/kit/Partner.h"
#include "scripts/narrative/Cutscene.h"
#include "scripts/narrative/TextData.h"
#include "scripts/narrative/TextManager.h"
#include "scripts/player/PlayerBehaviour.h"
#include "scripts/player/dungeon/DungeonTrapDoor.h"
#include "sound/SoundComponent.h"

namespace {
// Turns the hero's contact and the trapdoor's state into a prompt and, on the event, into a single
// pull. Update refreshes trapdoorHeld and the prompt, and RunEvent goes by that stored flag
// instead of asking the trapdoor again. Start leaves used alone, so a pulled lever stays pulled if
// Start runs again.
constexpr const char* kUnit = "Dungeon_Lever";
}

void DungeonFinalLever::Start() {
  playerNear = trapdoorHeld = false;
  ShowPrompt(false);
}

void DungeonFinalLever::ShowPrompt(bool on) {
  GameObject* prompt = FindPartner(prompt_, "X_Button", once_, kUnit, "no prompt shows");
  if (SpriteRenderer* sprite = prompt ? prompt->FindComponent<SpriteRenderer>() : nullptr) {
    // Update calls this every step, so the animation restarts only on the change from hidden to
    // visible; restarting it each time would hold the blink at its beginning.
    if (on && !sprite->visible) {
      sprite->RestartAnimation();
      sprite->play = true;
    }
    sprite->visible = on;
  }
}

void DungeonFinalLever::Update() {
  auto* trapdoor = FindPartnerScript<DungeonTrapDoor>(trapdoor_, "TrapDoor", once_, kUnit, "the lever never moves");
  trapdoorHeld = trapdoor && trapdoor->Held();
  ShowPrompt(playerNear && trapdoorHeld && !used);
}

void DungeonFinalLever::OnCollisionEnter(GameObject* other) {
  if (cast::IsHero(other)) playerNear = true;
}

void DungeonFinalLever::OnCollisionExit(GameObject* other) {
  if (cast::IsHero(other)) playerNear = false;
}

void DungeonFinalLever::RunEvent() {
  auto* hero = FindPartnerScript<PlayerBehaviour>(player_, cast::kHero, once_, kUnit, "nothing happens");
  if (!used && trapdoorHeld) {
    used = true;
    Trace("lever", "pulled");
    ShowPrompt(false);
    if (SoundComponent* sound = owner->FindComponent<SoundComponent>()) sound->PlaySound("Lever.wav");
    // The comic keeps the hero out of play: no line opens over it.
    StartComic();
    return;
  }
  Trace("lever", "idle");
  TextManager* text = FindPartnerScript<TextManager>(text_, "Text Manager", once_, kUnit, "no line is shown");
  TextData* data = owner->FindComponent<TextData>();
  if (text && data && !used) {
    text->ShowString(data->text);
    return;
  }
  // Reached when there is no line to show or the lever is already used. Before the pull this hands
  // control back, since no text box will do it; after the pull the argument is false and the hero
  // stays held.
  if (hero) hero->SetControllable(!used);
}

void DungeonFinalLever::Dump(Json::Value& fields) const {
  fields["playerNear"] = playerNear;
  fields["trapdoorHeld"] = trapdoorHeld;
  fields["used"] = used;
}

void DungeonFinalLever::Uses(NameUses& out) const { out.push_back({"sound", "Lever.wav"}); }
