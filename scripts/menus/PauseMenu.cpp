// The older pause screen's keys.
#include "scripts/menus/PauseMenu.h"

#include <json/value.h>

#include "engine/Engine.h"
#include "engine/InputSys.h"
#include "graphics/SpriteRenderer.h"
#include "objects/Level_Manager.h"
#include "scripts/menus/Button.h"
#include "scripts/menus/ButtonGroup.h"
#include "scripts/menus/MenuObjects.h"

namespace {
constexpr const char* kUnit = "PauseMenu";
constexpr int kButtons = 3;
}  // namespace

void PauseMenu::Start() {
  buttons = ButtonGroup::Find({"Resume_Button", "How_to_play_Button", "Quit_Button"}, kUnit);
  confirmObjects.clear();
  for (const char* name : {"Comfirmation_Box", "Yes_Button", "No_Button"})
    confirmObjects.push_back(MenuObjects::Require(name, kUnit));
  index = 1;
  dirty = true;
  confirmOpen = false;
}

void PauseMenu::TakeReturnLevel() {
  const std::string& previous = LEVELMANAGER->PreviousLevelName();
  if (previous != "HowToPlay") returnLevel = previous;
}

void PauseMenu::Update() {
  using namespace keys;
  if (!confirmOpen) {
    if (dirty) {
      dirty = false;
      ButtonGroup::Highlight(buttons, index);
    }
    if (IsKeyReleased(kDown)) {
      ++index;
      dirty = index <= kButtons;
      if (index > kButtons) index = kButtons;
    }
    if (IsKeyReleased(kUp)) {
      --index;
      dirty = index >= 1;
      if (index < 1) index = 1;
    }
    bool anySelected = false;
    for (Button* button : buttons) anySelected = anySelected || button->selected;
    if (anySelected && IsKeyReleased(kSpace)) {
      for (Button* button : buttons) {
        if (!button->selected) continue;
        MenuObjects::TraceChoice(std::to_string(index));
        TakeReturnLevel();
        if (index == 1) RequestLevel(returnLevel);
        else if (index == 2) RequestLevel("HowToPlay");
        else if (index == 3) {
          OpenConfirmation();
          dirty = false;
        }
      }
    }
  } else {
    if (IsKeyReleased(kLeft) || IsKeyReleased(kRight)) {
      dirty = true;
      yesSelected = !yesSelected;
      ButtonGroup::HighlightAnswer(confirmObjects, yesSelected);
    }
    if (IsKeyReleased(kSpace)) {
      MenuObjects::TraceChoice(yesSelected ? "yes" : "no");
      if (yesSelected) {
        // Back to the title scene from its files: every level is rebuilt at the end of
        // this frame.
        SetCurrentLevel("Menu");
        ENGINE->resetPending = true;
      } else {
        CloseConfirmation();
      }
    }
  }
  if (IsKeyReleased(kEscape)) {
    TakeReturnLevel();
    RequestLevel(returnLevel);
    CloseConfirmation();
    for (size_t i = 1; i < confirmObjects.size(); ++i) {
      if (!ButtonGroup::Of(confirmObjects[i], kUnit)->selected) continue;
      SpriteRenderer& sprite = MenuObjects::Sprite(confirmObjects[i]);
      sprite.play = false;
      sprite.RestartAnimation();
    }
    index = 1;
    ButtonGroup::Highlight(buttons, index);
  }
}

void PauseMenu::OpenConfirmation() {
  ButtonGroup::ShowConfirmation(confirmObjects, true);
  confirmOpen = true;
  yesSelected = true;
  dirty = true;
  ButtonGroup::HighlightAnswer(confirmObjects, yesSelected);
}

void PauseMenu::CloseConfirmation() {
  ButtonGroup::ShowConfirmation(confirmObjects, false);
  confirmOpen = false;
}

void PauseMenu::Dump(Json::Value& fields) const {
  fields["index"] = index;
  fields["dirty"] = dirty;
  fields["confirmOpen"] = confirmOpen;
  fields["yesSelected"] = yesSelected;
  fields["returnLevel"] = returnLevel;
}
