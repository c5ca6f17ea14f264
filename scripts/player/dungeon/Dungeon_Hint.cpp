// Dungeon_Hint: the warning and the timed hints, counted in logic steps.
#include "scripts/player/dungeon/Dungeon_Hint.h"

#include <json/value.h>

#include "logic/Behaviour.h"
#include "objects/GameObject.h"
#include "objects/Level_Manager.h"
#include "scripts/kit/LevelNames.h"
#include "scripts/kit/Partner.h"
#include "scripts/narrative/TextManager.h"
#include "scripts/player/dungeon/DungeonFinalLever.h"
#include "scripts/player/dungeon/Dungeon_Manager.h"

namespace {
constexpr const char* kUnit = "Dungeon_Hint";
constexpr float kStep = 1.0f / 60.0f;
}  // namespace

void Dungeon_Hint::Start() { elapsed = 0.0f; }

// Runs before Start at start-up and after it on a switch: the previous level is read here.
void Dungeon_Hint::OnLevelStart() {
  if (entered_) return;
  entered_ = true;
  announce = LEVELMANAGER->PreviousLevelName() != levels::kPauseMenu;
}

// Nothing is said without the whole clue (a jump straight into the room), nor once the
// lever has started the comic.
bool Dungeon_Hint::Silent() {
  auto* record = FindPartnerScript<Dungeon_Manager>(record_, "Dungeon_Data", once_, kUnit, "the friend stays silent");
  if (!record || record->progress < Dungeon_Manager::kJoined) return true;
  auto* lever = FindPartnerScript<DungeonFinalLever>(lever_, "Lever_Event", once_, kUnit, nullptr);
  return lever && lever->used;
}

void Dungeon_Hint::Say(const char* line) {
  auto* text = GetScript<TextManager>(text_);
  text->ShowString(line);
  text->SetPortrait("CloneFace");
  hintActive = true;
  elapsed = 0.0f;
}

void Dungeon_Hint::Update() {
  if (Silent()) return;
  auto* text = FindPartnerScript<TextManager>(text_, "Text Manager", once_, kUnit, "the friend stays silent");
  if (!text) return;
  if (text->active) return;
  hintActive = false;
  if (announce) {
    announce = false;
    Say(kWarning);
    return;
  }
  elapsed += kStep;
  if (elapsed < kEvery) return;
  Say(kHints[hintText]);
  hintText = 1;
}

void Dungeon_Hint::Dump(Json::Value& fields) const {
  fields["elapsed"] = elapsed;
  fields["hintActive"] = hintActive;
  fields["announce"] = announce;
  fields["hintText"] = hintText;
}
