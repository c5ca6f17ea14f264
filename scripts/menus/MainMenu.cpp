// Up and Down change the music volume on every press, even where the highlight cannot
// move any further.
#include "scripts/menus/MainMenu.h"

#include <json/value.h>

#include "engine/Engine.h"
#include "engine/InputSys.h"
#include "objects/Level_Manager.h"
#include "scripts/menus/Button.h"
#include "scripts/menus/ButtonGroup.h"
#include "scripts/menus/MenuObjects.h"
#include "sound/SoundSystem.h"

namespace {
constexpr const char* kUnit = "MainMenu";
constexpr int kButtons = 3;
}  // namespace

void MainMenu::Start() {
  buttons = ButtonGroup::Find({"Start_Button", "How_to_Button", "Quit_Button"}, kUnit);
  confirmObjects.clear();
  for (const char* name : {"Comfirmation_Box", "Yes_Button", "No_Button"})
    confirmObjects.push_back(MenuObjects::Require(name, kUnit));
  index = 1;
  dirty = true;
  confirmOpen = false;
  if (SOUND) SOUND->PlayMusic("Somnel BGM 1.wav");
}

void MainMenu::Update() {
  using namespace keys;
  if (dirty) {
    dirty = false;
    ButtonGroup::Highlight(buttons, index);
  }
  if (IsKeyReleased(kDown)) {
    if (SOUND) SOUND->MusicVolumeDown();
    ++index;
    dirty = index <= kButtons;
    if (index > kButtons) index = kButtons;
  }
  if (IsKeyReleased(kUp)) {
    if (SOUND) SOUND->MusicVolumeUp();
    --index;
    dirty = index >= 1;
    if (index < 1) index = 1;
  }
  if (confirmOpen) {
    if (IsKeyReleased(kLeft) || IsKeyReleased(kRight)) {
      yesSelected = !yesSelected;
      dirty = true;
      ButtonGroup::HighlightAnswer(confirmObjects, yesSelected);
    }
    if (IsKeyReleased(kSpace)) {
      MenuObjects::TraceChoice(yesSelected ? "yes" : "no");
      if (yesSelected) ENGINE->running = false;
      else CloseConfirmation();
    }
    return;
  }
  if (!IsKeyReleased(kSpace)) return;
  for (Button* button : buttons) {
    if (!button->selected) continue;
    MenuObjects::TraceChoice(std::to_string(index));
    if (index == 1) RequestLevel("Home_Room");
    else if (index == 2) RequestLevel("HowToPlay");
    else if (index == 3) {
      OpenConfirmation();
      dirty = false;
    }
  }
}

void MainMenu::OpenConfirmation() {
  ButtonGroup::ShowConfirmation(confirmObjects, true);
  confirmOpen = true;
  yesSelected = true;
  dirty = true;
  ButtonGroup::HighlightAnswer(confirmObjects, yesSelected);
}

void MainMenu::CloseConfirmation() {
  ButtonGroup::ShowConfirmation(confirmObjects, false);
  confirmOpen = false;
}

void MainMenu::Dump(Json::Value& fields) const {
  fields["index"] = index;
  fields["dirty"] = dirty;
  fields["confirmOpen"] = confirmOpen;
  fields["yesSelected"] = yesSelected;
}

void MainMenu::Uses(NameUses& out) const {
  for (const char* sound : {"Somnel BGM 1.wav"}) out.push_back({"sound", sound});
}
