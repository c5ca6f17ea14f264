// Home_Somnel: one line at each arrival.
#include "scripts/rooms/home/Home_Somnel.h"

#include "logic/Behaviour.h"
#include "objects/GameObject.h"
#include "objects/Level_Manager.h"
#include "scripts/kit/LevelNames.h"
#include "scripts/kit/LevelRule.h"
#include "scripts/narrative/TextData.h"
#include "scripts/narrative/TextManager.h"

namespace {
const LevelRule kShownIn = LevelRule::OneOf({levels::kHomeLivingAfter, levels::kHomeLivingSomnel});
}  // namespace

// Start leaves pending alone: after a reset OnLevelStart has already set it.
void Home_Somnel::Start() {
  textManager = FindObject("Text Manager");
  ldTrigger = FindObject("LD_Trigger");
  levelName = CurrentLevelName();
}

// After a reset there is no previous level: that is an arrival too.
void Home_Somnel::OnLevelStart() {
  pending = LEVELMANAGER->PreviousLevelName() != levels::kPauseMenu;
}

void Home_Somnel::Update() {
  if (!pending) return;
  if (!kShownIn.Matches(levelName)) return;
  TextManager* text = GetScript<TextManager>(textManager);
  if (!text) return;
  pending = false;
  // A manager without a line has nothing to say: no empty box.
  if (TextData* data = owner->FindComponent<TextData>()) text->ShowString(data->text);
}

void Home_Somnel::Dump(Json::Value& fields) const { fields["pending"] = pending; }
