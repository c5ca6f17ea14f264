// The title scene's director: starts the menu music and, every few seconds, plays the
// white flash and at its end swaps the whole scene between the normal and the dream
// colour scheme. Leans on the "Flash" sprite, the confirmation box and the 21 title
// objects of the "Menu" level.
#pragma once
#include <vector>

#include "logic/MonoBehaviour.h"

class GameObject;

class NewMainMenu : public Script<NewMainMenu> {
 public:
  void Start() override;
  // The sounds and music it plays by name, for the level check.
  void Uses(NameUses& out) const override;
  void Update() override;
  void Dump(Json::Value& fields) const override;

  // Applies the scheme dreamNext names and arms the next flash.
  void ApplyScheme();

  float timer = 0.0f;       // seconds until the next flash starts
  bool dreamNext = false;   // the next scheme change paints the dream scheme
  bool counting = false;    // timer runs
  std::vector<GameObject*> titleObjects;  // not owned; the feet first, then the texts
  GameObject* flash = nullptr;            // "Flash"; not owned
  GameObject* box = nullptr;              // "Comfirmation_Box"; not owned
};
