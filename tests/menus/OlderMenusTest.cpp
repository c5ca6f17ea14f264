// The older menu scripts (MainMenu with its Buttons, PauseMenu, Selector) on small
// fixture levels: they are registered but placed in none of the game's levels.
#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "graphics/SpriteRenderer.h"
#include "graphics/TextRenderer.h"
#include "logic/Behaviour.h"
#include "objects/GameObject.h"
#include "objects/Level_Manager.h"
#include "objects/Transform.h"
#include "platform/Keys.h"
#include "scripts/menus/Button.h"
#include "scripts/menus/MainMenu.h"
#include "scripts/menus/PauseMenu.h"
#include "scripts/menus/Selector.h"
#include "sound/SoundSystem.h"
#include "tests/support/MenuTree.h"
#include "tests/support/FixtureTree.h"
#include "tests/support/LevelEntry.h"
#include "tests/support/TestRoom.h"

namespace {

using keys::kDown, keys::kEscape, keys::kLeft, keys::kSpace, keys::kUp;

// A button as level data, with its play flag off, so the running animation the first test sees on
// Start_Button must have been switched on after loading. The script registered as PauseButton is
// the Button class that the tests fetch with ScriptOn.
std::string ButtonEntry(const std::string& name, int id) {
  return entry::Object(
      "Thing", name, entry::List({"Transform", "SpriteRenderer", "Behaviour"}),
      entry::Members({entry::Id(id), entry::Transform(0, 0, 1, 200, 60),
                      entry::Member("SpriteRenderer", R"({"name": "", "visible": true, "play": false,
                          "color": {"R": 255, "G": 255, "B": 255, "A": 255}})"),
                      entry::Script("PauseButton")}));
}

// Both renderers begin invisible, so a visible box or text later can only come from opening the
// confirmation.
std::string BoxEntry(int id) {
  return entry::Object(
      "Thing", "Comfirmation_Box", entry::List({"Transform", "SpriteRenderer", "TextRenderer"}),
      entry::Members({entry::Id(id), entry::Transform(0, 0, 5, 600, 300),
                      entry::Member("SpriteRenderer", R"({"name": "", "visible": false,
                          "color": {"R": 255, "G": 255, "B": 255, "A": 255}})"),
                      entry::Member("TextRenderer", R"({"string": "Sure?", "size": 40, "lineHeight": 1,
                          "visible": false, "color": {"R": 0, "G": 0, "B": 0, "A": 255}})")}));
}

// Only the cursor level passes y; the other entries keep 0 because their position plays no part in
// the tests.
std::string ScriptEntry(const std::string& name, const std::string& script, int id, float y = 0) {
  return entry::Object("Thing", name, entry::List({"Transform", "Behaviour"}),
                       entry::Members({entry::Id(id), entry::At(0.0f, y), entry::Script(script)}));
}

class OlderMenus : public ::testing::Test {
 protected:
  // Runs before each test body, so the level files are written before room_.Start loads one of
  // them.
  void SetUp() override {
    tree_.AddArchetype("thing", R"({"Archetype": "Thing", "Name": "Thing"})");
    tree_.AddLevel("OldTitle", {ScriptEntry("Director", "Main_Menu", 1), ButtonEntry("Start_Button", 2),
                                ButtonEntry("How_to_Button", 3), ButtonEntry("Quit_Button", 4), BoxEntry(5),
                                ButtonEntry("Yes_Button", 6), ButtonEntry("No_Button", 7)});
    // Same shape as OldTitle, but the first two buttons carry other names, Resume_Button and
    // How_to_play_Button.
    tree_.AddLevel("OldPause", {ScriptEntry("Director", "PauseMenu", 1), ButtonEntry("Resume_Button", 2),
                                ButtonEntry("How_to_play_Button", 3), ButtonEntry("Quit_Button", 4), BoxEntry(5),
                                ButtonEntry("Yes_Button", 6), ButtonEntry("No_Button", 7)});
    tree_.AddLevel("OldCursor", {ScriptEntry("Cursor", "Selector", 1, -81.0f)});
    // Bare levels with one object and an empty script name, so that a switch to HowToPlay or Menu
    // has somewhere to land. Library_1 also stands in for the game level being paused.
    for (const char* empty : {"Menu", "HowToPlay", "Home_Room", "Library_1"})
      tree_.AddLevel(empty, {ScriptEntry("Nothing", "", 1)});
  }
  // Must stay declared above tree_, which is initialised from it; members are initialised in
  // declaration order.
  TestRoom room_;
  FixtureTree& tree_ = room_.Tree();
};

template <class T>
T& ScriptOn(const char* name) {
  // A missing script throws with the object's name, so the test fails with a readable message
  // instead of dereferencing null.
  T* script = GetScript<T>(FindObject(name));
  if (!script) throw std::runtime_error(std::string("no script on ") + name);
  return *script;
}

// The order matches the menu's index: element 0 is index 1 (Start) and element 2 is index 3
// (Quit).
std::vector<bool> Selected() {
  std::vector<bool> out;
  for (const char* name : {"Start_Button", "How_to_Button", "Quit_Button"})
    out.push_back(ScriptOn<Button>(name).selected);
  return out;
}

TEST_F(OlderMenus, MainMenuStepsTheMusicOnEveryPressAndClampsTheHighlight) {
  TestRoom& game = room_.Start("OldTitle");
  game.Frames(2);
  MainMenu& menu = ScriptOn<MainMenu>("Director");
  EXPECT_EQ(SOUND->currentMusicName, "Somnel BGM 1.wav");
  EXPECT_EQ(Selected(), (std::vector<bool>{true, false, false}));
  EXPECT_TRUE(FindObject("Start_Button")->GetComponent<SpriteRenderer>()->play);
  Tap(game, kUp);  // already at the top: the highlight stays, the music gets louder
  EXPECT_EQ(menu.index, 1);
  EXPECT_FLOAT_EQ(SOUND->musicGroup->GetVolume(), 0.5f);
  // One press more than there are rows below. The index goes 2, 3, 3 while the volume goes from
  // 0.5 to 0.25, 0 and 0, so both ends are clamped.
  for (int i = 0; i < 3; ++i) Tap(game, kDown);
  EXPECT_EQ(menu.index, 3);
  EXPECT_FLOAT_EQ(SOUND->musicGroup->GetVolume(), 0.0f);
  EXPECT_EQ(Selected(), (std::vector<bool>{false, false, true}));
  EXPECT_FALSE(FindObject("Start_Button")->GetComponent<SpriteRenderer>()->play);
  // Quit opens the confirmation with Yes highlighted; Left moves to No; Space on No closes.
  Tap(game, kSpace);
  EXPECT_TRUE(menu.confirm.open);
  EXPECT_TRUE(FindObject("Comfirmation_Box")->GetComponent<SpriteRenderer>()->visible);
  EXPECT_TRUE(FindObject("Comfirmation_Box")->GetComponent<TextRenderer>()->visible);
  EXPECT_TRUE(ScriptOn<Button>("Yes_Button").selected);
  Tap(game, kLeft);
  EXPECT_FALSE(menu.confirm.yesSelected);
  EXPECT_TRUE(ScriptOn<Button>("No_Button").selected);
  Tap(game, kSpace);
  EXPECT_FALSE(menu.confirm.open);
  EXPECT_FALSE(FindObject("Yes_Button")->GetComponent<SpriteRenderer>()->visible);
  // Yes ends the game.
  Tap(game, kSpace);
  // The index is still on Quit after closing, so Space alone reopens the box. It was closed on No,
  // yet the next Space quits, which shows that opening puts the choice back on Yes.
  ASSERT_TRUE(menu.confirm.open);
  Tap(game, kSpace);
  EXPECT_FALSE(ENGINE->running);
}

TEST_F(OlderMenus, MainMenuItemsOpenTheirLevels) {
  TestRoom& game = room_.Start("OldTitle");
  game.Frames(2);
  Tap(game, kDown);
  // Two 16 ms frames make 32 ms, longer than one 1/60 s step of about 16.7 ms, so at least one
  // step runs even if one of the frames has none.
  game.Frames(2);  // the highlight follows at the next step
  Tap(game, kSpace);
  EXPECT_EQ(CurrentLevelName(), "HowToPlay");
}

TEST_F(OlderMenus, PauseMenuResumesIntoTheGameLevelAndYesRestartsAtTheMenu) {
  TestRoom& game = room_.Start("Library_1");
  game.Frames(2);
  // Requesting the pause level from Library_1 makes that the previous level, which the script
  // keeps as its return level.
  RequestLevel("OldPause");
  game.Frames(2);
  // This reference is used across several level switches, so the script object has to outlive
  // them. It is not touched again after Yes rebuilds the game.
  PauseMenu& pause = ScriptOn<PauseMenu>("Director");
  // How to play and back keeps the return level.
  Tap(game, kDown);
  game.Frames(2);
  Tap(game, kSpace);
  ASSERT_EQ(CurrentLevelName(), "HowToPlay");
  EXPECT_EQ(pause.returnLevel, "Library_1");
  // The previous level is now HowToPlay. Escape still leads to Library_1, so coming back from a
  // menu screen must not overwrite the return level.
  RequestLevel("OldPause");
  game.Frames(2);
  Tap(game, kEscape);
  EXPECT_EQ(CurrentLevelName(), "Library_1");
  // The index was 2 when How to play was chosen, so it has been reset. The two Downs below rely on
  // that to go from 1 to 3, Quit.
  EXPECT_EQ(pause.index, 1);

  RequestLevel("OldPause");
  game.Frames(2);
  Tap(game, kDown);
  Tap(game, kDown);
  game.Frames(2);
  Tap(game, kSpace);
  ASSERT_TRUE(pause.confirm.open);
  Tap(game, kSpace);  // Yes: the whole game is rebuilt at the menu
  EXPECT_EQ(CurrentLevelName(), "Menu");
  EXPECT_EQ(LEVELMANAGER->PreviousLevelName(), "");
  // Library_1, HowToPlay and OldPause were all visited, so this also checks that the restart left
  // none of them loaded.
  for (const auto& [name, level] : LEVELMANAGER->levels)
    EXPECT_EQ(level->loaded, name == "Menu") << name;
}

TEST_F(OlderMenus, SelectorMovesBetweenItsThreeRowsAndChooses) {
  TestRoom& game = room_.Start("OldCursor");
  game.Frames(2);
  Selector& selector = ScriptOn<Selector>("Cursor");
  Transform& T = *FindObject("Cursor")->GetComponent<Transform>();
  Tap(game, kUp);  // at the top row already
  EXPECT_FLOAT_EQ(T.position.y, -81.0f);
  EXPECT_EQ(selector.choice, 0);
  // Choices count from 0 here, unlike the index of MainMenu and PauseMenu. The first two presses
  // cover the 120 units from -81 to -201, and the third is held at the bottom row.
  for (int i = 0; i < 3; ++i) Tap(game, kDown);
  EXPECT_FLOAT_EQ(T.position.y, -201.0f);
  EXPECT_EQ(selector.choice, 2);
  Tap(game, kSpace);
  EXPECT_FALSE(ENGINE->running);
}

}  // namespace
