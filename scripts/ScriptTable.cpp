// The game's scripts by registered name, in declaration order. Level files name scripts
// by these names; several differ from their class names ("Proto_Player" is
// PlayerBehaviour). Each chapter adds the rows of the scripts it builds.
#include "logic/ScriptRegistry.h"
#include "scripts/menus/Button.h"
#include "scripts/menus/Credits.h"
#include "scripts/menus/HowToPlay.h"
#include "scripts/menus/MainMenu.h"
#include "scripts/menus/MenuButton.h"
#include "scripts/menus/MenuSteps.h"
#include "scripts/menus/NewMainMenu.h"
#include "scripts/menus/NewPauseMenu.h"
#include "scripts/menus/OptionMenu.h"
#include "scripts/menus/PauseMenu.h"
#include "scripts/menus/Selector.h"
#include "scripts/menus/SplashScreen.h"
#include "scripts/player/PlayerBehaviour.h"

namespace {

template <class T>
MonoBehaviour* Make() {
  return new T();
}

}  // namespace

const std::vector<ScriptRow>& GameScriptTable() {
  static const std::vector<ScriptRow> table = {
      {"Selector", Make<Selector>},
      {"PauseMenu", Make<PauseMenu>},
      {"PauseButton", Make<Button>},
      {"Main_Menu", Make<MainMenu>},
      {"SplashScreen", Make<SplashScreen>},
      {"HowToPlay", Make<HowToPlay>},
      {"MenuButton", Make<MenuButton>},
      {"MenuSteps", Make<MenuSteps>},
      {"New_Main_Menu", Make<NewMainMenu>},
      {"New_Pause_Menu", Make<NewPauseMenu>},
      {"OptionMenu", Make<OptionMenu>},
      {"CreditsMenu", Make<Credits>},
      {"Proto_Player", Make<PlayerBehaviour>},
  };
  return table;
}
