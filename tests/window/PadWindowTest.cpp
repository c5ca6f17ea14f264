// A pad in a real window (under Xvfb): a software pad that SDL takes for a standard game
// controller is plugged into the running game and drives the menu, a walk, a text box,
// the clone and the pause through the very keys the keyboard sends; pulled out while
// held, it lets go. Runs only with a display.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <memory>
#include <string>

#include "engine/Engine.h"
#include "graphics/TextRenderer.h"
#include "objects/GameObject.h"
#include "objects/Level_Manager.h"
#include "objects/Transform.h"
#include "platform/OutputFile.h"
#include "platform/VirtualPad.h"
#include "scripts/menus/MenuButton.h"
#include "scripts/narrative/Dialogue_Manager.h"
#include "tests/narrative/NarrativeRoom.h"
#include "tests/player/PlayerRoom.h"
#include "tests/support/MenuTree.h"
#include "tests/support/TestRoom.h"

namespace {

class PadWindow : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no display";
    // Xvfb has no window manager to hand the window the focus, and SDL ignores a pad's
    // presses while no window of the program has it.
    setenv("SDL_JOYSTICK_ALLOW_BACKGROUND_EVENTS", "1", 1);
  }
  void TearDown() override {
    pad_.Detach();
    if (room_) room_->Stop();
  }

  // The game in a real window at level on the virtual clock, with the pad plugged in.
  void Open(std::unique_ptr<FixtureTree> tree, const std::string& level, int settle) {
    room_ = std::make_unique<TestRoom>(std::move(tree));
    StartWindowed(level);
    ASSERT_TRUE(pad_.Attach()) << pad_.Error();
    room_->Frames(settle);
  }
  void StartWindowed(const std::string& level) {
    RunOptions options;
    options.headless = false;
    options.frameMs = 16;
    options.startLevel = level;
    room_->Start(options);
  }
  // A button held for a few frames (the scripts poll it while held) and let go.
  void Press(PadButton button) {
    pad_.Press(button, true);
    room_->Frames(4);
    pad_.Press(button, false);
    room_->Frames(4);
  }
  static float X(const char* name) { return FindObject(name)->GetComponent<Transform>()->position.x; }
  static float Y(const char* name) { return FindObject(name)->GetComponent<Transform>()->position.y; }

  std::unique_ptr<TestRoom> room_;
  VirtualPad pad_;
};

TEST_F(PadWindow, TheDpadMovesTheMenuCursorBChoosesAndStartGoesBack) {
  Open(std::make_unique<MenuTree>(), "Menu", 10);
  MenuButton* cursor = GetScript<MenuButton>(FindObject("Menu_Button"));
  ASSERT_EQ(cursor->selection, 1);
  Press(PadButton::DpadDown);
  EXPECT_EQ(cursor->selection, 2);
  // The stick moves it too, once per push however long it is held.
  pad_.Stick(0.0f, 0.9f);
  room_->Frames(20);
  pad_.Stick(0.0f, 0.0f);
  room_->Frames(4);
  EXPECT_EQ(cursor->selection, 3);
  pad_.Stick(0.0f, -0.9f);
  room_->Frames(4);
  pad_.Stick(0.0f, 0.0f);
  room_->Frames(4);
  ASSERT_EQ(cursor->selection, 2);
  // B chooses "How to play"; the d-pad turns its page and Start goes back to the menu.
  Press(PadButton::B);
  room_->Frames(2);
  ASSERT_EQ(TestRoom::Level(), "HowToPlay");
  Press(PadButton::DpadRight);
  EXPECT_EQ(FindObject("Page")->GetComponent<TextRenderer>()->text, "Page 2");
  Press(PadButton::Start);
  room_->Frames(2);
  EXPECT_EQ(TestRoom::Level(), "Menu");
  // Start on the menu asks whether to quit, as Escape does.
  cursor = GetScript<MenuButton>(FindObject("Menu_Button"));
  Press(PadButton::Start);
  EXPECT_TRUE(cursor->confirmOpen);
}

TEST_F(PadWindow, TheStickWalksTheHeroAndAPadPulledOutMidWalkLetsGo) {
  Open(std::make_unique<PlayerRoom>(), PlayerRoom::kRoom, 74);
  const float x = X("Player");
  pad_.Stick(0.9f, 0.2f);
  room_->Frames(20);
  const float walked = X("Player");
  EXPECT_GT(walked, x + 5.0f);
  pad_.Stick(0.0f, 0.0f);
  room_->Frames(10);
  const float stopped = X("Player");
  room_->Frames(20);
  EXPECT_EQ(X("Player"), stopped) << "the stick let go, the hero walked on";

  // The d-pad walks too; pulled out while held, the walk stops.
  const float y = Y("Player");
  pad_.Press(PadButton::DpadUp, true);
  room_->Frames(20);
  EXPECT_GT(Y("Player"), y + 5.0f);
  pad_.Detach();
  room_->Frames(10);
  const float left = Y("Player");
  room_->Frames(30);
  EXPECT_EQ(Y("Player"), left) << "the pad was pulled out, the hero walked on";

  // Plugged in again during play, it works at once.
  ASSERT_TRUE(pad_.Attach()) << pad_.Error();
  room_->Frames(2);
  pad_.Press(PadButton::DpadLeft, true);
  room_->Frames(20);
  EXPECT_LT(X("Player"), stopped - 5.0f);
  pad_.Press(PadButton::DpadLeft, false);
  room_->Frames(4);
}

TEST_F(PadWindow, TwoPadsBothDriveAndOneLettingGoLeavesTheOthersWalk) {
  Open(std::make_unique<PlayerRoom>(), PlayerRoom::kRoom, 74);
  VirtualPad second;
  ASSERT_TRUE(second.Attach()) << second.Error();
  room_->Frames(2);
  const float x = X("Player");
  second.Press(PadButton::DpadRight, true);
  room_->Frames(10);
  EXPECT_GT(X("Player"), x + 5.0f) << "the second pad does not drive";
  pad_.Stick(0.9f, 0.0f);
  room_->Frames(4);
  second.Press(PadButton::DpadRight, false);
  room_->Frames(4);
  const float held = X("Player");
  room_->Frames(10);
  EXPECT_GT(X("Player"), held + 5.0f) << "the second pad let go of the first one's walk";
  pad_.Stick(0.0f, 0.0f);
  room_->Frames(10);
  const float stopped = X("Player");
  room_->Frames(10);
  EXPECT_EQ(X("Player"), stopped);
}

// The focus loss lets go of what the pad held, as of the keys: the release that follows
// in the background reports no press.
TEST_F(PadWindow, AButtonLetGoInTheBackgroundReportsNoPress) {
  Open(std::make_unique<PlayerRoom>(), PlayerRoom::kRoom, 74);
  PlayerBehaviour* hero = GetScript<PlayerBehaviour>(FindObject("Player"));
  pad_.Press(PadButton::B, true);
  room_->Frames(4);
  WindowMessage focus;
  focus.type = WindowMessageType::Activate;
  focus.wParam = 0;
  room_->Post(focus);
  room_->Frames(2);
  pad_.Press(PadButton::B, false);
  room_->Frames(4);
  focus.wParam = 1;
  room_->Post(focus);
  room_->Frames(6);
  EXPECT_FALSE(hero->cloneActive);
}

// A joystick SDL's database does not know plays once SDL_GAMECONTROLLERCONFIG maps it;
// SDL reads the mapping as the game starts.
TEST_F(PadWindow, AnUnknownPadPlaysOnceTheEnvironmentMapsIt) {
  room_ = std::make_unique<TestRoom>(std::make_unique<PlayerRoom>());
  const std::string guid = VirtualPad::UnmappedGuid("Odd Pad", 8);
  ASSERT_FALSE(guid.empty());
  VirtualPad odd;
  // Its buttons in an order of its own: 1 is the d-pad's right, 4 is B.
  const std::string mapping = guid + ",Odd Pad,a:b5,b:b4,y:b3,start:b7,back:b6,"
                                     "dpleft:b0,dpright:b1,dpup:b2,leftx:a0,lefty:a1,";
  setenv("SDL_GAMECONTROLLERCONFIG", mapping.c_str(), 1);
  StartWindowed(PlayerRoom::kRoom);
  ASSERT_TRUE(odd.AttachUnmapped("Odd Pad", 8)) << odd.Error();
  room_->Frames(74);
  const float x = X("Player");
  odd.PressButton(1, true);
  room_->Frames(20);
  odd.PressButton(1, false);
  room_->Frames(4);
  EXPECT_GT(X("Player"), x + 5.0f);
  odd.PressButton(4, true);
  room_->Frames(4);
  odd.PressButton(4, false);
  room_->Frames(4);
  EXPECT_TRUE(GetScript<PlayerBehaviour>(FindObject("Player"))->cloneActive);
  odd.Detach();
  unsetenv("SDL_GAMECONTROLLERCONFIG");
}

// The record holds what the pad pressed as the keys it stands for, so the replay of a
// session played on a pad runs headless like any other.
TEST_F(PadWindow, ARecordHoldsThePadsPressesAsKeys) {
  Open(std::make_unique<MenuTree>(), "Menu", 10);
  const std::string path = room_->Tree().Path("pad.record");
  ENGINE->record = std::make_unique<OutputFile>(path);
  Press(PadButton::DpadDown);
  Press(PadButton::A);
  Press(PadButton::Y);
  std::string error;
  ASSERT_TRUE(ENGINE->record->Commit(error)) << error;
  ENGINE->record.reset();
  std::ifstream in(path);
  std::vector<std::string> verbs;
  for (std::string line; std::getline(in, line);) verbs.push_back(line.substr(line.find(' ') + 1));
  const std::vector<std::string> expected = {"down DOWN", "up DOWN", "down X", "up X",
                                             "down SPACE", "up SPACE"};
  EXPECT_EQ(verbs, expected);
}

TEST_F(PadWindow, BSplitsOffTheCloneAndStartPauses) {
  Open(std::make_unique<PlayerRoom>(), PlayerRoom::kRoom, 74);
  PlayerBehaviour* hero = GetScript<PlayerBehaviour>(FindObject("Player"));
  Press(PadButton::B);
  ASSERT_TRUE(hero->cloneActive);
  EXPECT_FALSE(hero->controllingPlayer);
  // Y does what B does: control back to the hero.
  Press(PadButton::Y);
  EXPECT_TRUE(hero->controllingPlayer);
  hero->CancelClone();
  room_->Frames(4);
  Press(PadButton::Start);
  EXPECT_EQ(TestRoom::Level(), "PauseMenu");
}

TEST_F(PadWindow, AReadsATextBoxThroughToItsEnd) {
  std::unique_ptr<FixtureTree> tree = narrative::NarrativeTree();
  tree->AddLevel("Home_Room", narrative::StandardSet());
  Open(std::move(tree), "Home_Room", 3);
  auto* dialogues = GetScript<Dialogue_Manager>(FindObject("Dialogue Manager"));
  auto* text = GetScript<TextManager>(FindObject("Text Manager"));
  dialogues->StartDialogue(0, false);
  ASSERT_TRUE(text->active);
  int lines = 0;
  for (; lines < 10 && text->active; ++lines) {
    for (int guard = 0; guard < 400 && !text->pendingText.empty(); ++guard) room_->Frames(1);
    room_->Frames(2);
    Press(PadButton::A);
  }
  room_->Frames(2);
  EXPECT_GT(lines, 0);
  EXPECT_FALSE(text->active);
  EXPECT_FALSE(dialogues->running);
}

}  // namespace
