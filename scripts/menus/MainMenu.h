// The older title menu: three Buttons (Start, How to play, Quit) highlighted in turn by
// Up and Down, which also step the music volume; Space chooses; Quit asks for
// confirmation with Yes and No. Registered but not placed in the game's levels.
#pragma once
#include <vector>

#include "logic/MonoBehaviour.h"
#include "scripts/menus/Confirmation.h"

class Button;

class MainMenu : public Script<MainMenu> {
 public:
  void Start() override;
  // The sounds and music it plays by name, for the level check.
  void Uses(NameUses& out) const override;
  void Update() override;
  void Dump(Json::Value& fields) const override;

  std::vector<Button*> buttons;             // Start, How to play, Quit; not owned
  Confirmation confirm;  // Quit's question
  bool dirty = false;    // the highlight needs refreshing
  int index = 0;         // 1 to 3
};
