// The dream levels are those whose pause screen shows white on dark red.
#include "scripts/menus/NewPauseMenu.h"

#include <json/value.h>
#include <string>

#include "objects/GameObject.h"
#include "objects/Level_Manager.h"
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

constexpr const char* kDreamLevels[] = {
    "VentRoom",           "ClassRoom_somnel",       "School_Floor_1",       "School_Floor_2",
    "OptionMenu_somnel",  "HowToPlay_somnel",       "Courtyard",            "Courtyard_After",
    "Library_1_Somnel",   "Library_2_Somnel",       "Library_2_Somnel_Orig", "Library_3_Somnel",
    "Library_basement",   "Library_Roof",           "Home_Living_Somnel",   "ClassRoom_somnel_After",
    "School_Floor_1_After", "School_Floor_2_After", "School_Basement_somnel", "Dungeon_A_B",
    "Dungeon_D",          "Dungeon_Final",
};

bool IsDreamLevel(const std::string& name) {
  for (const char* level : kDreamLevels)
    if (name == level) return true;
  return false;
}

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
