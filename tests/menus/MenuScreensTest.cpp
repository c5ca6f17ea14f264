// The menu screens in process, on the real menu levels: the cursor after a start-up
// (OnLevelStart before Start), the options rows and bars, the how-to pages, the pause
// screen opened from a waking and from a dream room, and the credits.
#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <sstream>

#include "engine/Engine.h"
#include "engine/WindowsSystem.h"
#include "graphics/SpriteRenderer.h"
#include "graphics/TextRenderer.h"
#include "logic/Behaviour.h"
#include "objects/GameObject.h"
#include "objects/Level_Manager.h"
#include "objects/Transform.h"
#include "physics/RigidBody.h"
#include "platform/Keys.h"
#include "scripts/menus/HowToPlay.h"
#include "scripts/menus/MenuButton.h"
#include "scripts/menus/NewPauseMenu.h"
#include "scripts/menus/OptionMenu.h"
#include "sound/SoundSystem.h"
#include "tests/support/Files.h"
#include "tests/support/MenuTree.h"
#include "tests/support/TestRoom.h"

namespace {

using keys::kDown, keys::kEscape, keys::kLeft, keys::kRight, keys::kSpace, keys::kUp;

Transform& PlaceOf(const char* name) { return *FindObject(name)->GetComponent<Transform>(); }
TextRenderer& TextOf(const char* name) { return *FindObject(name)->GetComponent<TextRenderer>(); }
SpriteRenderer& SpriteOf(const char* name) { return *FindObject(name)->GetComponent<SpriteRenderer>(); }
template <class T>
T& ScriptOn(const char* name) {
  T* script = GetScript<T>(FindObject(name));
  if (!script) throw std::runtime_error(std::string("no script on ") + name);
  return *script;
}

class MenuScreens : public ::testing::Test {
 protected:
  TestRoom room_{std::make_unique<MenuTree>()};
  MenuTree& tree_ = static_cast<MenuTree&>(room_.Tree());
};

TEST_F(MenuScreens, TheCursorIsLaidOutWhenTheLevelStartsBeforeItsScripts) {
  // A start-up, like the ending's reset, runs OnLevelStart before Start.
  TestRoom& game = room_.Start("Menu");
  game.Frames(2);
  MenuButton& cursor = ScriptOn<MenuButton>("Menu_Button");
  EXPECT_TRUE(cursor.isMenu);
  EXPECT_EQ(cursor.returnLevel, "");
  EXPECT_FLOAT_EQ(cursor.topY, 0.0f);
  EXPECT_FLOAT_EQ(cursor.bottomY, -320.0f);
  EXPECT_FLOAT_EQ(PlaceOf("Menu_Button").position.x, -88.0f);
  // Up from Start wraps to Quit at the bottom; Down from there wraps back.
  Tap(game, kUp);
  EXPECT_EQ(cursor.selection, 5);
  EXPECT_FLOAT_EQ(PlaceOf("Menu_Button").position.y, -320.0f);
  EXPECT_FLOAT_EQ(PlaceOf("Menu_Button").position.x, -78.0f);
  const RigidBody& body = *FindObject("Menu_Button")->GetComponent<RigidBody>();
  EXPECT_FLOAT_EQ(body.position.y, -320.0f);
  Tap(game, kDown);
  EXPECT_EQ(cursor.selection, 1);
  EXPECT_FLOAT_EQ(PlaceOf("Menu_Button").position.y, 0.0f);
}

TEST_F(MenuScreens, TheCursorBlinksThreeTenthsShownAndOneTenthHidden) {
  TestRoom& game = room_.Start("Menu");
  // 60 logic steps per second on 16 ms frames: now and then a frame runs no step, so the
  // bounds allow a frame either way. 0.3 s shown is 18 steps, 0.1 s hidden 6.
  std::vector<float> alphas;
  for (int i = 0; i < 40; ++i) {
    game.Frames(1);
    alphas.push_back(TextOf("Menu_Button").color.a);
  }
  EXPECT_EQ(alphas[5], 255.0f);
  const auto hidden = std::find(alphas.begin(), alphas.end(), 0.0f) - alphas.begin();
  EXPECT_GE(hidden, 17);
  EXPECT_LE(hidden, 20);
  const auto shown = std::find(alphas.begin() + hidden, alphas.end(), 255.0f) - alphas.begin();
  EXPECT_GE(shown - hidden, 5);
  EXPECT_LE(shown - hidden, 8);
}

TEST_F(MenuScreens, OptionsStepTheVolumesAndShowThemOnTheBars) {
  TestRoom& game = room_.Start("Menu");
  game.Frames(2);
  Tap(game, kDown);
  Tap(game, kDown);
  Tap(game, kSpace);
  ASSERT_EQ(CurrentLevelName(), "OptionMenu");
  OptionMenu& options = ScriptOn<OptionMenu>("Options_BG");
  EXPECT_FLOAT_EQ(PlaceOf("Menu_Button").position.x, -140.8f);
  EXPECT_FLOAT_EQ(PlaceOf("Menu_Button").position.y, 79.7f);
  Tap(game, kDown);
  Tap(game, kDown);
  ASSERT_EQ(options.row, 3);
  EXPECT_FLOAT_EQ(PlaceOf("Menu_Button").position.x, -154.8f);
  EXPECT_NEAR(PlaceOf("Menu_Button").position.y, -81.3f, 1e-4);
  EXPECT_TRUE(TextOf("Arrow_left").visible);
  EXPECT_NEAR(PlaceOf("Arrow_right").position.y, -81.3f, 1e-4);

  for (int i = 0; i < 4; ++i) Tap(game, kRight);  // the fourth changes nothing
  EXPECT_FLOAT_EQ(SOUND->musicGroup->GetVolume(), 1.0f);
  EXPECT_EQ(options.musicLevel, 4);
  for (const char* bar : {"BGM_1", "BGM_2", "BGM_3", "BGM_4"}) {
    EXPECT_FLOAT_EQ(TextOf(bar).color.a, 255.0f) << bar;
    EXPECT_NEAR(PlaceOf(bar).position.y, -81.3f, 1e-4) << bar;
  }
  for (int i = 0; i < 5; ++i) Tap(game, kLeft);  // the fifth changes nothing
  EXPECT_FLOAT_EQ(SOUND->musicGroup->GetVolume(), 0.0f);
  EXPECT_EQ(options.musicLevel, 0);
  const float dimY[] = {-71.3f, -91.3f, -71.3f, -91.3f};  // even, odd, even, odd index
  const char* bars[] = {"BGM_1", "BGM_2", "BGM_3", "BGM_4"};
  for (int i = 0; i < 4; ++i) {
    EXPECT_FLOAT_EQ(TextOf(bars[i]).color.a, 100.0f) << bars[i];
    EXPECT_NEAR(PlaceOf(bars[i]).position.y, dimY[i], 1e-4) << bars[i];
  }
  // Row 4 moves the effects, not the music.
  Tap(game, kDown);
  Tap(game, kRight);
  EXPECT_FLOAT_EQ(SOUND->effectsGroup->GetVolume(), 0.5f);
  EXPECT_FLOAT_EQ(TextOf("SFX_2").color.a, 255.0f);
  EXPECT_NEAR(PlaceOf("SFX_2").position.y, -161.8f, 1e-4);
  EXPECT_FLOAT_EQ(SOUND->musicGroup->GetVolume(), 0.0f);
  Tap(game, kEscape);
  EXPECT_EQ(CurrentLevelName(), "Menu");
}

TEST_F(MenuScreens, OptionsReadTheRealSettingsAtEveryEntry) {
  TestRoom& game = room_.Start("Menu");
  game.Frames(2);
  SOUND->MusicVolumeUp();  // 0.5: two bars
  Tap(game, kDown);
  Tap(game, kDown);
  Tap(game, kSpace);
  ASSERT_EQ(CurrentLevelName(), "OptionMenu");
  OptionMenu& options = ScriptOn<OptionMenu>("Options_BG");
  EXPECT_EQ(options.musicLevel, 2);
  EXPECT_FLOAT_EQ(TextOf("BGM_2").color.a, 255.0f);
  EXPECT_FLOAT_EQ(TextOf("BGM_3").color.a, 100.0f);

  // Row 2: mute both groups; the label and the cursor follow.
  Tap(game, kDown);
  Tap(game, kSpace);
  EXPECT_TRUE(SOUND->musicGroup->GetMute());
  EXPECT_TRUE(SOUND->effectsGroup->GetMute());
  EXPECT_EQ(TextOf("Mute_Button").text, "Unmute");
  EXPECT_FLOAT_EQ(PlaceOf("Menu_Button").position.x, -114.0f);
  // Row 1: the window mode (headless: only the flag) and its label.
  Tap(game, kUp);
  EXPECT_FLOAT_EQ(PlaceOf("Menu_Button").position.x, -140.8f);
  Tap(game, kSpace);
  EXPECT_TRUE(WINDOW->isFullscreen);
  EXPECT_EQ(TextOf("Window_Button").text, "Windowscreen");
  EXPECT_FLOAT_EQ(PlaceOf("Menu_Button").position.x, -165.0f);
  Tap(game, kSpace);
  EXPECT_FALSE(WINDOW->isFullscreen);
  EXPECT_EQ(TextOf("Window_Button").text, "Fullscreen");
  EXPECT_FLOAT_EQ(PlaceOf("Menu_Button").position.x, -140.8f);
  Tap(game, kSpace);  // full screen again, then leave

  Tap(game, kEscape);
  ASSERT_EQ(CurrentLevelName(), "Menu");
  SOUND->MusicVolumeDown();  // 0.25: one bar
  Tap(game, kDown);
  Tap(game, kDown);
  Tap(game, kSpace);
  ASSERT_EQ(CurrentLevelName(), "OptionMenu");
  EXPECT_EQ(options.row, 1);
  EXPECT_EQ(options.musicLevel, 1);
  EXPECT_FLOAT_EQ(TextOf("BGM_2").color.a, 100.0f);
  EXPECT_EQ(TextOf("Mute_Button").text, "Unmute");
  EXPECT_EQ(TextOf("Window_Button").text, "Windowscreen");
  EXPECT_FLOAT_EQ(PlaceOf("Menu_Button").position.x, -165.0f);
  EXPECT_NEAR(PlaceOf("Menu_Button").position.y, 79.7f, 1e-4);
  EXPECT_FALSE(TextOf("Arrow_left").visible);
}

TEST_F(MenuScreens, OptionsStartedFirstKeepTheirFileLayout) {
  // Started directly, the level starts before its scripts and there is no previous level.
  TestRoom& game = room_.Start("OptionMenu_somnel");
  game.Frames(2);
  OptionMenu& options = ScriptOn<OptionMenu>("Options_BG");
  EXPECT_FLOAT_EQ(options.topPosition.x, -165.0f);
  EXPECT_NEAR(options.topPosition.y, 79.7f, 1e-4);
  EXPECT_NEAR(options.volumePosition.y, 79.7f - 241.5f, 1e-4);
  Tap(game, kUp);  // wraps to row 4
  EXPECT_EQ(options.row, 4);
  EXPECT_NEAR(PlaceOf("Menu_Button").position.y, -161.8f, 1e-4);
  Tap(game, kEscape);  // nowhere to go back to: nothing happens
  EXPECT_EQ(CurrentLevelName(), "OptionMenu_somnel");
}

TEST_F(MenuScreens, HowToPlayTurnsItsPagesAndReopensOnPageOne) {
  struct Case {
    const char* start;
    const char* screen;
    const char* one;
    const char* two;
  };
  for (const Case& c : {Case{"Menu", "HowToPlay", "HowToPlayPage1", "HowToPlayPage2"}}) {
    TestRoom& game = room_.Start(c.start);
    game.Frames(2);
    Tap(game, kDown);
    Tap(game, kSpace);
    ASSERT_EQ(CurrentLevelName(), c.screen);
    SpriteRenderer& page = SpriteOf("HowToPlay_BG");
    TextRenderer& move = TextOf("Move");
    TextRenderer& clone = TextOf("Clone");
    Tap(game, kLeft);  // already on page 1: nothing at all
    EXPECT_EQ(page.GetName(), c.one);
    EXPECT_EQ(TextOf("Page").text, "Page 1");
    Tap(game, kRight);
    EXPECT_EQ(page.GetName(), c.two);
    EXPECT_EQ(TextOf("Page").text, "Page 2");
    for (const char* name : {"Move", "Interact", "Right"}) EXPECT_FALSE(TextOf(name).visible) << name;
    for (const char* name : {"Clone", "Or", "Left"}) EXPECT_TRUE(TextOf(name).visible) << name;
    for (const char* name : {"Clone_block", "Or_block", "Left_block"}) EXPECT_TRUE(SpriteOf(name).visible) << name;
    EXPECT_FALSE(SpriteOf("Move_block").visible);
    Tap(game, kEscape);
    ASSERT_EQ(CurrentLevelName(), c.start);
    // Left on page 2, it is page 1 again when it is next opened.
    EXPECT_EQ(page.GetName(), c.one);
    EXPECT_TRUE(move.visible);
    EXPECT_FALSE(clone.visible);
  }
}

TEST_F(MenuScreens, TheDreamPagesTurnBetweenTheirOwnPictures) {
  TestRoom& game = room_.Start("HowToPlay_somnel");
  game.Frames(2);
  Tap(game, kRight);
  EXPECT_EQ(SpriteOf("HowToPlay_BG").GetName(), "page2");
  Tap(game, kLeft);
  EXPECT_EQ(SpriteOf("HowToPlay_BG").GetName(), "page1");
  // Another picture name stops the pages turning altogether.
  SpriteOf("HowToPlay_BG").SetTexture("Credits_BG", false);
  Tap(game, kRight);
  EXPECT_EQ(SpriteOf("HowToPlay_BG").GetName(), "Credits_BG");
  EXPECT_EQ(TextOf("Page").text, "Page 1");
}

// The pause screen opened from a waking room and from a dream room, and what it paints.
struct Painted {
  float paper;  // red of background and box
  float ink;    // red of the feet and the texts
};
void ExpectPainted(const Painted& expected, const char* when) {
  EXPECT_FLOAT_EQ(SpriteOf("Pause_Background").color.r, expected.paper) << when;
  EXPECT_FLOAT_EQ(SpriteOf("Comfirmation_Box").color.r, expected.paper) << when;
  for (const char* foot : {"Left_Foot", "Right_Foot", "Left_Foot_2", "Right_Foot_2"})
    EXPECT_FLOAT_EQ(SpriteOf(foot).color.r, expected.ink) << when << " " << foot;
  for (const char* text : {"Tittle", "Menu_Button", "How_to_Button", "Start_Button", "Options_Button",
                           "Quit_Button", "Yes_Button", "No_Button", "Comfirmation"})
    EXPECT_FLOAT_EQ(TextOf(text).color.r, expected.ink) << when << " " << text;
}

void Pause(TestRoom& game) {
  Tap(game, kLeft);  // arms the hero's input
  Tap(game, kEscape);
}

TEST_F(MenuScreens, PauseOpensFromAWakingRoomAndResumesIntoIt) {
  TestRoom& game = room_.Start("Home_Living");
  game.Frames(2);
  Pause(game);
  ASSERT_EQ(CurrentLevelName(), "PauseMenu");
  MenuButton& cursor = ScriptOn<MenuButton>("Menu_Button");
  EXPECT_FALSE(cursor.isMenu);
  EXPECT_EQ(cursor.itemCount, 4);
  EXPECT_EQ(cursor.returnLevel, "Home_Living");
  EXPECT_FLOAT_EQ(PlaceOf("Menu_Button").position.x, -167.5f);
  ExpectPainted({226.0f, 68.0f}, "from a waking room");
  EXPECT_TRUE(ScriptOn<NewPauseMenu>("Pause_Background").dreamNext);

  // How to play and back keeps the return level; the normal scheme opens the normal screen.
  Tap(game, kDown);
  Tap(game, kSpace);
  ASSERT_EQ(CurrentLevelName(), "HowToPlay");
  Tap(game, kEscape);
  ASSERT_EQ(CurrentLevelName(), "PauseMenu");
  EXPECT_EQ(cursor.returnLevel, "Home_Living");
  EXPECT_EQ(cursor.selection, 1);
  ExpectPainted({226.0f, 68.0f}, "back from how to play");
  // Up wraps to Quit at bottomY.
  Tap(game, kUp);
  EXPECT_FLOAT_EQ(PlaceOf("Menu_Button").position.y, -240.0f);
  EXPECT_FLOAT_EQ(PlaceOf("Menu_Button").position.x, -128.5f);
  Tap(game, kDown);
  // Escape without the confirmation resumes the game level.
  Tap(game, kEscape);
  EXPECT_EQ(CurrentLevelName(), "Home_Living");
}

TEST_F(MenuScreens, PauseFromADreamRoomIsDreamColouredAndOpensTheDreamScreens) {
  TestRoom& game = room_.Start("Home_Living");
  game.Frames(2);
  Pause(game);
  ASSERT_EQ(CurrentLevelName(), "PauseMenu");
  Tap(game, kSpace);  // Resume
  ASSERT_EQ(CurrentLevelName(), "Home_Living");
  RequestLevel("Courtyard");
  game.Frames(1);
  ASSERT_EQ(CurrentLevelName(), "Courtyard");
  Pause(game);
  ASSERT_EQ(CurrentLevelName(), "PauseMenu");
  ExpectPainted({70.0f, 255.0f}, "from a dream room");
  MenuButton& cursor = ScriptOn<MenuButton>("Menu_Button");
  EXPECT_EQ(cursor.returnLevel, "Courtyard");
  Tap(game, kDown);
  Tap(game, kDown);
  Tap(game, kSpace);
  ASSERT_EQ(CurrentLevelName(), "OptionMenu_somnel");
  Tap(game, kEscape);
  ASSERT_EQ(CurrentLevelName(), "PauseMenu");
  EXPECT_EQ(cursor.returnLevel, "Courtyard");
  ExpectPainted({70.0f, 255.0f}, "back from the dream options");
  // The confirmation: Escape closes it, and does not leave the pause screen.
  Tap(game, kUp);
  Tap(game, kSpace);
  EXPECT_TRUE(cursor.confirmOpen);
  EXPECT_TRUE(TextOf("Comfirmation").visible);
  EXPECT_TRUE(SpriteOf("Comfirmation_Box").visible);
  EXPECT_EQ(cursor.selection, 5);
  Tap(game, kRight);
  EXPECT_EQ(cursor.selection, 6);
  EXPECT_FLOAT_EQ(PlaceOf("Menu_Button").position.x, 50.0f);
  Tap(game, kEscape);
  EXPECT_FALSE(cursor.confirmOpen);
  EXPECT_EQ(CurrentLevelName(), "PauseMenu");
  Tap(game, kEscape);
  EXPECT_EQ(CurrentLevelName(), "Courtyard");
}

TEST_F(MenuScreens, PauseStartedWithoutAPreviousLevelNeitherCrashesNorLeaves) {
  TestRoom& game = room_.Start("PauseMenu");
  game.Frames(2);
  MenuButton& cursor = ScriptOn<MenuButton>("Menu_Button");
  EXPECT_EQ(cursor.returnLevel, "");
  // No previous level counts as a waking one: painted in the normal scheme.
  ExpectPainted({226.0f, 68.0f}, "after a start-up");
  EXPECT_TRUE(ScriptOn<NewPauseMenu>("Pause_Background").dreamNext);
  Tap(game, kEscape);
  EXPECT_EQ(CurrentLevelName(), "PauseMenu");
}

// The credits name each font the game uses: its package, the copyright holder and the
// licence of the package's copyright file.
TEST_F(MenuScreens, TheCreditsNameEveryFontPackageWithItsHolderAndLicence) {
  const std::string fonts = ReadFile(std::string(OSTRELS_SOURCE_DIR) + "/assets/fonts/fonts.txt");
  std::regex packageKey("package=([A-Za-z0-9.+-]+)");
  std::vector<std::string> packages;
  for (std::sregex_iterator it(fonts.begin(), fonts.end(), packageKey), end; it != end; ++it)
    if (std::find(packages.begin(), packages.end(), (*it)[1].str()) == packages.end())
      packages.push_back((*it)[1].str());
  ASSERT_FALSE(packages.empty());
  for (const char* level : {"Credits_c", "Credits_Somnel_c"}) {
    room_.Start(level);
    std::string shown;
    for (GameObject* object : LEVELMANAGER->currentLevel->objects)
      if (auto* t = object->FindComponent<TextRenderer>()) shown += t->text + "\n";
    for (const std::string& package : packages) {
      const std::string copyright = ReadFile("/usr/share/doc/" + package + "/copyright");
      ASSERT_FALSE(copyright.empty()) << package << " is not installed";
      std::smatch m;
      // The first "Files: *" paragraph: its first copyright line and its licence.
      ASSERT_TRUE(std::regex_search(copyright, m, std::regex("Copyright: *(?:Copyright \\(c\\) )?([^\\n]*?)(?: All Rights Reserved\\.)? *\\n")));
      const std::string holder = m[1];
      ASSERT_TRUE(std::regex_search(copyright, m, std::regex("\\nLicense: *([^\\n]+)")));
      const std::string licence = m[1];
      EXPECT_NE(shown.find("package " + package), std::string::npos) << level << " " << package;
      EXPECT_NE(shown.find(holder), std::string::npos) << level << " " << holder;
      EXPECT_NE(shown.find(licence), std::string::npos) << level << " " << licence;
    }
  }
}

}  // namespace
