// Confirmation: the box, its two answers and the keys that move between them.
#include "scripts/menus/Confirmation.h"

#include "engine/InputSys.h"
#include "scripts/menus/ButtonGroup.h"
#include "scripts/menus/MenuObjects.h"

void Confirmation::Find(const char* unit) {
  objects.clear();
  for (const char* name : {"Comfirmation_Box", "Yes_Button", "No_Button"})
    objects.push_back(MenuObjects::Require(name, unit));
}

void Confirmation::Open() {
  ButtonGroup::ShowConfirmation(objects, true);
  open = true;
  yesSelected = true;
  ButtonGroup::HighlightAnswer(objects, yesSelected);
}

void Confirmation::Close() {
  ButtonGroup::ShowConfirmation(objects, false);
  open = false;
}

Confirmation::Answer Confirmation::Step(bool& toggled) {
  using namespace keys;
  // Both in one frame: the answer moves first, then Space gives the moved one.
  if (IsKeyReleased(kLeft) || IsKeyReleased(kRight)) {
    yesSelected = !yesSelected;
    toggled = true;
    ButtonGroup::HighlightAnswer(objects, yesSelected);
  }
  if (!IsKeyReleased(kSpace)) return Answer::None;
  MenuObjects::TraceChoice(yesSelected ? "yes" : "no");
  if (yesSelected) return Answer::Yes;
  Close();
  return Answer::No;
}
