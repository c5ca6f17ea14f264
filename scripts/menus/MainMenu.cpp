// Up and Down change the music volume on every press, even where the highlight cannot
// move any further.
#include "scripts/menus/MainMenu.h"

#include <json/value.h>

#include "engine/Engine.h"
#include "engine/InputSys.h"
#include "objects/Level_Manager.h"
#include "scripts/kit/LevelNames.h"
#include "scripts/menus/Button.h"
#include "scripts/menus/ButtonGroup.h"
#include "scripts/menus/MenuObjects.h"
#include "sound/SoundSystem.h"

namespace {
// Runs a title menu of three buttons, redrawing the highlight only when dirty is set. Each frame
// Update redraws first, then takes Up and Down, and then hands the keys to an open confirmation or
// lets Space choose. A move is therefore drawn one frame later.
constexpr const char* kUnit = "MainMenu";
constexpr int kButtons = 3;
}  // namespace

void MainMenu::Start() {
  // This order fixes the numbers that Space tests below: 1, 2 and 3.
  buttons = ButtonGroup::Find({"Start_Button", "How_to_Button", "Quit_Button"}, kUnit);
  confirm.Find(kUnit);
  index = 1;
  dirty = true;
  confirm.open = false;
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
    // Down on button 3 gives 4: dirty becomes false and index goes back to 3, so the end of the
    // list causes no redraw.
    dirty = index <= kButtons;
    if (index > kButtons) index = kButtons;
  }
  if (IsKeyReleased(kUp)) {
    if (SOUND) SOUND->MusicVolumeUp();
    --index;
    dirty = index >= 1;
    if (index < 1) index = 1;
  }
  if (confirm.open) {
    if (confirm.Step(dirty) == Confirmation::Answer::Yes) ENGINE->running = false;
    // Returning here keeps the Space that answered No from also reaching the buttons, where it
    // could choose Quit and open the question again.
    return;
  }
  if (!IsKeyReleased(kSpace)) return;
  for (Button* button : buttons) {
    if (!button->selected) continue;
    MenuObjects::TraceChoice(std::to_string(index));
    if (index == 1) RequestLevel(levels::kHomeRoom);
    else if (index == 2) RequestLevel(levels::kHowToPlay);
    else if (index == 3) {
      confirm.Open();
      dirty = false;
    }
  }
}

void MainMenu::Dump(Json::Value& fields) const {
  fields["index"] = index;
  fields["dirty"] = dirty;
  fields["confirmOpen"] = confirm.open;
  fields["yesSelected"] = confirm.yesSelected;
}

void MainMenu::Uses(NameUses& out) const {
  for (const char* sound : {"Somnel BGM 1.wav"}) out.push_back({"sound", sound});
}
