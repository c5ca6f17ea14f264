// The blinking text cursor of the title scene and the pause screen: Up and Down pick an
// item (wrapping round), Space chooses it, Escape opens or closes the quit confirmation
// (on the pause screen, without the confirmation, it returns to the game). What an item
// opens depends on the scheme showing. With a chapter saved, Start on the title asks in
// the same box whether to continue it or begin a new game (Up, Down, Left and Right move
// between the two answers). The cursor moves through its rigid body, which
// Physics copies into the Transform.
#pragma once
#include <string>
#include <vector>

#include "logic/MonoBehaviour.h"
#include "scripts/kit/ChapterProgress.h"
#include "scripts/menus/ContinueQuestion.h"

class GameObject;
class Transform;

class MenuButton : public Script<MenuButton> {
 public:
  void Start() override;
  void Update() override;
  void OnLevelStart() override;
  void Dump(Json::Value& fields) const override;

  void MoveDown();
  void MoveUp();
  void ToggleConfirmation();
  void Choose();
  // Start on the title: the saved chapter's question, or the bedroom when none is saved.
  void StartGame();

  int itemCount = 0;   // 5 on the menu, 4 on the pause screen
  int selection = 0;   // 1-based item; yesIndex or noIndex inside the confirmation
  int yesIndex = 0;    // itemCount + 1
  int noIndex = 0;     // itemCount + 2
  Transform* cursor = nullptr;  // the owner's Transform; not owned
  float topY = 0.0f;     // cursor y of item 1 (the file's y)
  float bottomY = 0.0f;  // cursor y of the last item
  float blinkTimer = 0.0f;  // seconds until the next blink
  bool blinkOn = false;     // the next blink shows the text
  bool confirmOpen = false;
  // "Comfirmation_Box" (a sprite), "Comfirmation", "Yes_Button", "No_Button" (texts);
  // not owned.
  std::vector<GameObject*> confirmObjects;
  std::string levelName;    // the current level at the last level start
  std::string returnLevel;  // the game level the pause screen resumes
  bool isMenu = false;      // on "Menu" rather than the pause screen
  ContinueQuestion question;  // the box asks it instead of the quit question
  ChapterProgress saved;      // the chapter it offers

 private:
  // Finds the partners and the layout from the file, once, where first needed: after a
  // reset OnLevelStart runs before Start.
  void EnsureFound();
  // Cursor x of the current item, from the table of the screen.
  float ItemX() const;
  // Moves the cursor and its body to (x, y).
  void Place(float x, float y);
  // The box shown or hidden, the cursor on its first answer or back on item 1.
  void ShowBox(bool show);
  // The continue question's answer under the cursor moves to the other one.
  void OtherAnswer();

  bool found_ = false;
};
