// The highlight and confirmation handling shared by the older menu scripts (MainMenu,
// PauseMenu): a list of Button objects of which one is selected and animates, and a
// confirmation made of a box and the Yes and No buttons.
#pragma once
#include <string>
#include <vector>

class Button;
class GameObject;

class ButtonGroup {
 public:
  // The Button scripts of the named objects, in order; a missing object or script is a
  // fatal data error naming unit.
  static std::vector<Button*> Find(const std::vector<std::string>& names, const char* unit);
  // The object's Button script; a missing one is a fatal data error naming unit.
  static Button* Of(GameObject* object, const char* unit);
  // The button at index (1-based) selected with its sprite playing; every other one
  // unselected, stopped and rewound.
  static void Highlight(const std::vector<Button*>& buttons, int index);
  // confirmObjects: the box first, then Yes and No. Yes or No highlighted by yesSelected.
  static void HighlightAnswer(const std::vector<GameObject*>& confirmObjects, bool yesSelected);
  // Every confirmation object's sprite, and the box's text, shown or hidden.
  static void ShowConfirmation(const std::vector<GameObject*>& confirmObjects, bool shown);
};
