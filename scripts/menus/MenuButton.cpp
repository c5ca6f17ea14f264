// Items are 80 units apart; the cursor x of each item sits just left of its label.
#include "scripts/menus/MenuButton.h"

#include <array>
#include <json/value.h>

#include "engine/Engine.h"
#include "engine/InputSys.h"
#include "graphics/SpriteRenderer.h"
#include "graphics/TextRenderer.h"
#include "logic/LogicSystem.h"
#include "objects/GameObject.h"
#include "objects/Level_Manager.h"
#include "objects/Transform.h"
#include "physics/RigidBody.h"
#include "scripts/kit/LevelNames.h"
#include "scripts/kit/LevelRule.h"
#include "scripts/menus/MenuObjects.h"
#include "scripts/menus/MenuScheme.h"

namespace {

// Moves one cursor over the rows of the title or pause menu and over the two answers of a box. A
// single number, selection, covers both: the items come first, then Yes and No, and Choose acts on
// that number. ShowBox opens and closes the box and moves selection and cursor with it, so the
// three stay in step. The box serves two questions, quitting and continuing a saved chapter, and
// question.asking tells which one is up.
constexpr const char* kUnit = "MenuButton";
constexpr float kRowStep = 80.0f;
constexpr float kYesX = -175.0f;
constexpr float kYesY = -164.0f;
constexpr float kYesToNo = 225.0f;  // x from Yes to No
constexpr float kBlinkShown = 0.3f;   // seconds
constexpr float kBlinkHidden = 0.1f;  // seconds

// Cursor x of items 1 to 5; the pause screen has four items.
constexpr std::array<float, 5> kMenuX = {-88.0f, -162.0f, -116.0f, -116.0f, -78.0f};
constexpr std::array<float, 4> kPauseX = {-167.5f, -162.0f, -116.0f, -128.5f};

// The level an item opens, in the normal and in the dream scheme. The last item of each
// screen (Quit) opens the confirmation instead; "" on the pause screen's first item
// stands for its return level.
struct ItemTarget {
  const char* normal;
  const char* dream;
};
constexpr std::array<ItemTarget, 4> kMenuTargets = {{
    {levels::kHomeRoom, levels::kHomeRoom},
    {levels::kHowToPlay, levels::kHowToPlaySomnel},
    {levels::kOptionMenu, levels::kOptionMenuSomnel},
    {levels::kCredits, levels::kCreditsSomnel},
}};
constexpr std::array<ItemTarget, 3> kPauseTargets = {{
    {"", ""},
    {levels::kHowToPlay, levels::kHowToPlaySomnel},
    {levels::kOptionMenu, levels::kOptionMenuSomnel},
}};

// Coming back from these keeps the pause screen's return level.
const LevelRule kSideScreens = LevelRule::OneOf(
    {levels::kHowToPlay, levels::kHowToPlaySomnel, levels::kOptionMenuSomnel, levels::kOptionMenu});

}  // namespace

void MenuButton::EnsureFound() {
  // Both Start and OnLevelStart call this, in either order. topY has to be read just once, before
  // Place moves the cursor, or a lower row could be taken for the top one.
  if (found_) return;
  found_ = true;
  cursor = owner->GetComponent<Transform>();
  topY = cursor->position.y;
  confirmObjects.clear();
  for (const char* name : {"Comfirmation_Box", "Comfirmation", "Yes_Button", "No_Button"})
    confirmObjects.push_back(MenuObjects::Require(name, kUnit));
}

void MenuButton::Start() {
  isMenu = CurrentLevelName() == levels::kMenu;
  selection = 1;
  blinkTimer = kBlinkShown;
  blinkOn = false;
  confirmOpen = false;
  itemCount = isMenu ? 5 : 4;
  // Yes and No are numbered after the items: 6 and 7 on the title menu, 5 and 6 on the pause
  // screen.
  yesIndex = itemCount + 1;
  noIndex = itemCount + 2;
  EnsureFound();
  // There is one gap fewer than items: five items put the last row 4 * 80 = 320 units below topY.
  bottomY = topY - kRowStep * static_cast<float>(itemCount - 1);
}

void MenuButton::OnLevelStart() {
  EnsureFound();
  levelName = CurrentLevelName();
  isMenu = levelName == levels::kMenu;
  const std::string& previous = LEVELMANAGER->PreviousLevelName();
  // After a visit to How to play, the previous level is that screen. Storing it would make the
  // pause menu return there instead of to the level it was opened from.
  if (!isMenu && !kSideScreens.Matches(previous)) returnLevel = previous;
  selection = 1;
  Place(ItemX(), topY);
}

float MenuButton::ItemX() const {
  // selection is an item here (1 to itemCount), never Yes or No.
  const size_t i = static_cast<size_t>(selection - 1);
  return isMenu ? kMenuX.at(i) : kPauseX.at(i);
}

void MenuButton::Place(float x, float y) {
  cursor->position.x = x;
  cursor->position.y = y;
  RigidBody& body = *owner->GetComponent<RigidBody>();
  // The body holds its own position, so it is set along with the Transform to keep the two equal.
  body.position = {x, y};
}

void MenuButton::Update() {
  using namespace keys;
  if (!confirmOpen) {
    if (IsKeyReleased(kDown)) MoveDown();
    if (IsKeyReleased(kUp)) MoveUp();
  } else if (question.asking) {
    // With two answers, every arrow means the other one. Two arrows released in the same frame
    // swap twice and end where they began.
    for (int key : {kUp, kDown, kLeft, kRight})
      if (IsKeyReleased(key)) OtherAnswer();
  } else {
    // The quit answers lie side by side, Yes at x -175 and No at -175 + 225 = 50. Left works only
    // from No and Right only from Yes, so the cursor cannot leave the pair.
    if (IsKeyReleased(kLeft) && selection == noIndex) {
      --selection;
      Place(cursor->position.x - kYesToNo, cursor->position.y);
    }
    if (IsKeyReleased(kRight) && selection == yesIndex) {
      ++selection;
      Place(cursor->position.x + kYesToNo, cursor->position.y);
    }
  }
  // Space comes after the arrows, so a move made in the same frame counts in the choice.
  if (IsKeyReleased(kSpace)) Choose();
  if (IsKeyReleased(kEscape)) {
    // On the pause screen Escape leaves the menu unless the box is open, which it then closes. On
    // the title menu it opens or closes the box.
    if (!isMenu && !confirmOpen) RequestLevel(returnLevel);
    else ToggleConfirmation();
  }

  blinkTimer -= kFixedStep;
  if (blinkTimer < 0.0f) {
    // blinkOn holds the state to come, not the present one. It starts false with the text showing:
    // after 0.3 s the alpha drops to 0, and 0.1 s later it returns to 255.
    MenuObjects::Text(owner).color.a = blinkOn ? 255.0f : 0.0f;
    blinkTimer = blinkOn ? kBlinkShown : kBlinkHidden;
    blinkOn = !blinkOn;
  }
}

void MenuButton::MoveDown() {
  ++selection;
  float y = cursor->position.y - kRowStep;
  // Without the wrap, Down from the last pause item would give 5, which is Yes.
  if (selection > itemCount) {
    selection = 1;
    y = topY;
  }
  Place(ItemX(), y);
}

void MenuButton::MoveUp() {
  --selection;
  float y = cursor->position.y + kRowStep;
  if (selection < 1) {
    selection = itemCount;
    y = bottomY;
  }
  Place(ItemX(), y);
}

void MenuButton::ToggleConfirmation() { ShowBox(!confirmOpen); }

void MenuButton::ShowBox(bool show) {
  confirmOpen = show;
  // PutBack also clears asking, so the next time the box opens with Escape or Quit it is the quit
  // question again.
  if (!show) question.PutBack();
  MenuObjects::Sprite(confirmObjects[0]).visible = confirmOpen;
  for (size_t i = 1; i < confirmObjects.size(); ++i)
    MenuObjects::Text(confirmObjects[i]).visible = confirmOpen;
  if (confirmOpen) {
    selection = yesIndex;
    // The saved chapter's answers are stacked and vary in length, so their cursor place is worked
    // out from the text. The quit answers have a fixed place.
    const glm::vec2 at = question.asking ? question.CursorAt(true) : glm::vec2(kYesX, kYesY);
    Place(at.x, at.y);
  } else {
    // Closing goes back to the first item, whichever one opened the box.
    selection = 1;
    Place(ItemX(), topY);
  }
}

void MenuButton::OtherAnswer() {
  selection = selection == yesIndex ? noIndex : yesIndex;
  const glm::vec2 at = question.CursorAt(selection == yesIndex);
  Place(at.x, at.y);
}

void MenuButton::StartGame() {
  // Read when asked, so that a save written since the menu opened counts and a bad one
  // is reported when it matters.
  if (ChapterProgress::Find(saved) != ChapterProgress::Loaded::Read) {
    RequestLevel(kMenuTargets[0].normal);
    return;
  }
  // Ask must come before ShowBox, which looks at asking to place the cursor.
  question.Ask(confirmObjects, saved.chapter);
  ShowBox(true);
}

void MenuButton::Choose() {
  MenuObjects::TraceChoice(std::to_string(selection));
  // This has to be tested before the plain Yes below, which would end the game when the player
  // meant to continue.
  if (question.asking && (selection == yesIndex || selection == noIndex)) {
    // The answer is read before ShowBox(false) resets selection to 1.
    const bool continuing = selection == yesIndex;
    ShowBox(false);
    if (continuing) ChapterProgress::Continue(saved);
    RequestLevel(continuing ? saved.level : kMenuTargets[0].normal);
    return;
  }
  if (selection == yesIndex) {
    ENGINE->running = false;
    return;
  }
  if (selection == noIndex) {
    ToggleConfirmation();
    return;
  }
  if (selection == itemCount) {
    ToggleConfirmation();
    return;
  }
  // Only items before Quit go on, 1 to 4 on the title menu and 1 to 3 on the pause screen, which
  // is just what the target tables hold.
  if (selection < 1 || selection >= itemCount) return;
  if (isMenu && selection == 1) {
    StartGame();
    return;
  }
  const bool dream = MenuScheme::DreamShowing(owner);
  const size_t i = static_cast<size_t>(selection - 1);
  const ItemTarget& target = isMenu ? kMenuTargets.at(i) : kPauseTargets.at(i);
  const std::string level = dream ? target.dream : target.normal;
  RequestLevel(level.empty() ? returnLevel : level);
}

void MenuButton::Dump(Json::Value& fields) const {
  fields["itemCount"] = itemCount;
  fields["selection"] = selection;
  fields["topY"] = topY;
  fields["bottomY"] = bottomY;
  fields["blinkTimer"] = blinkTimer;
  fields["blinkOn"] = blinkOn;
  fields["confirmOpen"] = confirmOpen;
  fields["continueAsked"] = question.asking;
  fields["levelName"] = levelName;
  fields["returnLevel"] = returnLevel;
  fields["isMenu"] = isMenu;
}
