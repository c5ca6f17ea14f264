// Paints the pause screen in the scheme of the level it was opened from: dream colours
// from a dream level, normal colours otherwise. It repaints only when the scheme
// showing is the wrong one. Leans on the 13 title objects of "PauseMenu".
#pragma once
#include <vector>

#include "logic/MonoBehaviour.h"

class GameObject;

class NewPauseMenu : public Script<NewPauseMenu> {
 public:
  void Start() override;
  void Update() override {}
  void OnLevelStart() override;
  void Dump(Json::Value& fields) const override;

  // The next repaint uses the dream scheme. The level file shows the dream scheme, so
  // this starts false (a normal repaint is the first one needed).
  bool dreamNext = false;
  std::vector<GameObject*> titleObjects;  // the feet, then nine texts; not owned
  GameObject* box = nullptr;              // "Comfirmation_Box"; not owned

 private:
  // Finds the partners once, where first needed: after a reset OnLevelStart runs before
  // Start.
  void EnsureFound();
};
