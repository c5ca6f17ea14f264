// The older pause screen's keys.
#include "scripts/menus/PauseMenu.h"

#include <json/value.h>

#include "engine/Engine.h"
#include "engine/InputSys.h"
#include "graphics/SpriteRenderer.h"
#include "objects/Level_Manager.h"
#include "scripts/kit/LevelNames.h"
#include "scripts/menus/Button.h"
#include "scripts/menus/ButtonGroup.h"
#include "scripts/menus/MenuObjects.h"

namespace {
// Each step either moves a highlight over three buttons or, while the Quit question is open, hands
// control to confirm. index holds the choice, dirty asks for one repaint of the highlight on the
// next step, and Space counts only if some button reports itself selected. Start has to come
// first, as it finds the buttons and puts index in range.
constexpr const char* kUnit = "PauseMenu";
constexpr int kButtons = 3;
}  // namespace

void PauseMenu::Start() {
  buttons = ButtonGroup::Find({"Resume_Button", "How_to_play_Button", "Quit_Button"}, kUnit);
  confirm.Find(kUnit);
  index = 1;
  dirty = true;
  confirm.open = false;
}

void PauseMenu::TakeReturnLevel() {
  const std::string& previous = LEVELMANAGER->PreviousLevelName();
  // Back from the how-to screen the test fails, which keeps the room saved when How to play was
  // chosen.
  if (previous != levels::kHowToPlay) returnLevel = previous;
}

void PauseMenu::Update() {
  using namespace keys;
  if (!confirm.open) {
    if (dirty) {
      dirty = false;
      ButtonGroup::Highlight(buttons, index);
    }
    if (IsKeyReleased(kDown)) {
      ++index;
      // Down on button 3 makes index 4, so dirty stays false and the clamp restores 3 without a
      // repaint. After the clamp this test would always be true.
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
        // Has to precede the requests, since Resume reads returnLevel.
        TakeReturnLevel();
        if (index == 1) RequestLevel(returnLevel);
        else if (index == 2) RequestLevel(levels::kHowToPlay);
        else if (index == 3) {
          confirm.Open();
          dirty = false;
        }
      }
    }
  } else if (confirm.Step(dirty) == Confirmation::Answer::Yes) {
    // Back to the title scene from its files: every level is rebuilt at the end of this
    // frame.
    SetCurrentLevel(levels::kMenu);
    ENGINE->resetPending = true;
  }
  // Outside the branch above, so Escape also leaves while the question is open.
  if (IsKeyReleased(kEscape)) {
    TakeReturnLevel();
    RequestLevel(returnLevel);
    confirm.Close();
    for (size_t i = 1; i < confirm.objects.size(); ++i) {
      if (!ButtonGroup::Of(confirm.objects[i], kUnit)->selected) continue;
      SpriteRenderer& sprite = MenuObjects::Sprite(confirm.objects[i]);
      sprite.play = false;
      sprite.RestartAnimation();
    }
    index = 1;
    ButtonGroup::Highlight(buttons, index);
  }
}

void PauseMenu::Dump(Json::Value& fields) const {
  fields["index"] = index;
  fields["dirty"] = dirty;
  fields["confirmOpen"] = confirm.open;
  fields["yesSelected"] = confirm.yesSelected;
  fields["returnLevel"] = returnLevel;
}
