// The how-to-play screen: two pages of key pictures and captions, Right for page 2 and
// Left for page 1, Escape back to where it was opened from. It always reopens on page 1.
// The page picture is the owner's sprite; its texture names the page.
#pragma once
#include <string>
#include <vector>

#include "logic/MonoBehaviour.h"

class GameObject;

class HowToPlay : public Script<HowToPlay> {
 public:
  void Start() override;
  void Update() override;
  void OnLevelStart() override;
  void OnLevelEnd() override;
  void Dump(Json::Value& fields) const override;

  void ShowPage(int page);

  std::string returnLevel;            // the level the screen was entered from
  GameObject* pageLabel = nullptr;    // "Page"; not owned
  // Three objects each, position by position: "Right", "Interact", "Move" and their
  // "_block" pictures on page 1, "Left", "Or", "Clone" and theirs on page 2. Not owned.
  std::vector<GameObject*> pageOneTexts;
  std::vector<GameObject*> pageOneBlocks;
  std::vector<GameObject*> pageTwoTexts;
  std::vector<GameObject*> pageTwoBlocks;

 private:
  void EnsureFound();
};
