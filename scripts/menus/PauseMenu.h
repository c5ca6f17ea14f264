// The older pause screen: three Buttons (Resume, How to play, Quit) highlighted in turn;
// Space chooses, Escape resumes. Quit then Yes restarts the game at the title scene with
// every level rebuilt. Registered but not placed in the game's levels.
#pragma once
#include <string>
#include <vector>

#include "logic/MonoBehaviour.h"
#include "scripts/menus/Confirmation.h"

class Button;

class PauseMenu : public Script<PauseMenu> {
 public:
  void Start() override;
  void Update() override;
  void Dump(Json::Value& fields) const override;

  std::vector<Button*> buttons;             // Resume, How to play, Quit; not owned
  Confirmation confirm;     // Quit's question
  std::string returnLevel;  // the game level Resume goes back to
  bool dirty = false;
  int index = 0;  // 1 to 3

 private:
  // The previous level becomes the return level, unless it is the how-to screen, which
  // is entered from here.
  void TakeReturnLevel();
};
