// The dream levels are those whose pause screen shows white on dark red.
#include "scripts/menus/NewPauseMenu.h"

#include <json/value.h>
#include <string>

#include "objects/GameObject.h"
#include "objects/Level_Manager.h"
#include "scripts/kit/LevelNames.h"
#include "scripts/kit/LevelRule.h"
#include "scripts/menus/MenuObjects.h"
#include "scripts/menus/MenuScheme.h"

namespace {

constexpr const char* kUnit = "NewPauseMenu";

// In this order: the four feet (sprites), then nine texts.
constexpr const char* kTitleNames[] = {
    "Left_Foot",     "Right_Foot",   "Left_Foot_2",    "Right_Foot_2", "Tittle",
    "Menu_Button",   "How_to_Button", "Start_Button",  "Options_Button", "Quit_Button",
    "Yes_Button",    "No_Button",    "Comfirmation",
};

namespace L = levels;

// The levels whose pause screen is the dream's.
const LevelRule kDreamLevels = LevelRule::OneOf({
    L::kVentRoom, L::kClassRoomSomnel, L::kSchoolFloor1, L::kSchoolFloor2,
    L::kOptionMenuSomnel, L::kHowToPlaySomnel, L::kCourtyard, L::kCourtyardAfter,
    L::kLibrary1Somnel, L::kLibrary2Somnel, L::kLibrary2SomnelOrig, L::kLibrary3Somnel,
    L::kLibraryBasement, L::kLibraryRoof, L::kHomeLivingSomnel, L::kClassRoomSomnelAfter,
    L::kSchoolFloor1After, L::kSchoolFloor2After, L::kSchoolBasementSomnel, L::kDungeonAB,
    L::kDungeonD, L::kDungeonFinal,
});

bool IsDreamLevel(const std::string& name) { return kDreamLevels.Matches(name); }

}  // namespace

void NewPauseMenu::EnsureFound() {
  if (!titleObjects.empty()) return;
  for (const char* name : kTitleNames) titleObjects.push_back(MenuObjects::Require(name, kUnit));
  box = MenuObjects::Require("Comfirmation_Box", kUnit);
}

// dreamNext keeps its initial false rather than being set here: after a reset the first
// OnLevelStart has already painted and flipped it.
void NewPauseMenu::Start() { EnsureFound(); }

void NewPauseMenu::OnLevelStart() {
  EnsureFound();
  // No previous level (after a reset) counts as a waking one.
  const bool fromDream = IsDreamLevel(LEVELMANAGER->PreviousLevelName());
  if (fromDream != dreamNext) return;
  MenuScheme::Paint(dreamNext, MenuObjects::Sprite(owner), box, titleObjects);
  dreamNext = !dreamNext;
}

void NewPauseMenu::Dump(Json::Value& fields) const {
  fields["dreamNext"] = dreamNext;
  fields["titleObjects"] = static_cast<Json::UInt>(titleObjects.size());
}
