// Button highlights of the older menus.
#include "scripts/menus/ButtonGroup.h"

#include "engine/Fatal.h"
#include "graphics/SpriteRenderer.h"
#include "graphics/TextRenderer.h"
#include "logic/Behaviour.h"
#include "objects/GameObject.h"
#include "objects/Level_Manager.h"
#include "scripts/menus/Button.h"
#include "scripts/menus/MenuObjects.h"

// Finds the Button scripts of named objects and keeps each button's selected flag in step with its
// sprite's animation. The list highlight and the Yes/No highlight share one helper, so whatever
// loses the selection is also stopped and rewound. The confirmation functions address their list
// by position, so the caller must keep its order.
Button* ButtonGroup::Of(GameObject* object, const char* unit) {
  Button* button = GetScript<Button>(object);
  if (!button)
    FatalCheck("GetScript<Button>(object) != nullptr", unit,
               "object \"" + object->name + "\" of level \"" + CurrentLevelName() +
                   "\" has no \"PauseButton\" script");
  return button;
}

namespace {

void SetHighlight(GameObject* object, Button& button, bool on) {
  button.selected = on;
  SpriteRenderer& sprite = MenuObjects::Sprite(object);
  sprite.play = on;
  if (!on) sprite.RestartAnimation();
}

}  // namespace

std::vector<Button*> ButtonGroup::Find(const std::vector<std::string>& names, const char* unit) {
  std::vector<Button*> buttons;
  // A name's position here gives the number by which Highlight selects its button, counted from 1.
  for (const std::string& name : names) buttons.push_back(ButtonGroup::Of(MenuObjects::Require(name, unit), unit));
  return buttons;
}

void ButtonGroup::Highlight(const std::vector<Button*>& buttons, int index) {
  // With three buttons and index 2, i = 1 gives 2 == 2 and lights the second. An index outside 1
  // to 3 leaves all three unselected.
  for (size_t i = 0; i < buttons.size(); ++i)
    SetHighlight(buttons[i]->owner, *buttons[i], static_cast<int>(i) + 1 == index);
}

void ButtonGroup::HighlightAnswer(const std::vector<GameObject*>& confirmObjects, bool yesSelected) {
  GameObject* yes = confirmObjects.at(1);
  GameObject* no = confirmObjects.at(2);
  SetHighlight(yes, *ButtonGroup::Of(yes, "ButtonGroup"), yesSelected);
  SetHighlight(no, *ButtonGroup::Of(no, "ButtonGroup"), !yesSelected);
}

void ButtonGroup::ShowConfirmation(const std::vector<GameObject*>& confirmObjects, bool shown) {
  for (GameObject* object : confirmObjects) MenuObjects::Sprite(object).visible = shown;
  // Only the box has its text switched here.
  MenuObjects::Text(confirmObjects.at(0)).visible = shown;
}
