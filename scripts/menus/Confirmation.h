// The Yes/No question of the older menus ("Comfirmation_Box", "Yes_Button", "No_Button"
// of the menu's level): it opens on Yes, Left and Right swap the answer and Space gives
// it, traced as "yes" or "no". No closes the question; what Yes does is the menu's.
#pragma once
#include <vector>

class GameObject;

class Confirmation {
 public:
  enum class Answer { None, Yes, No };

  // The three objects of the current level; a missing one is a fatal data error naming
  // unit.
  void Find(const char* unit);
  void Open();
  void Close();
  // One frame's keys while open. toggled tells the menu that the answer moved (its
  // highlight is redrawn with the menu's own).
  Answer Step(bool& toggled);

  std::vector<GameObject*> objects;  // box, Yes, No; not owned
  bool open = false;
  bool yesSelected = false;
};
