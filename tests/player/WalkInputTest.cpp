// The arrows at a room's start and around a focus loss, in the fixture rooms: an arrow not
// held as a room begins walks at once; one held through the entry (the walk out of the last
// room, through its fade) does nothing until it is let go; and a window that loses focus
// mid-walk leaves the hero and the clone standing, with no speed to glide on when it
// comes back.
#include <gtest/gtest.h>

#include "graphics/SpriteRenderer.h"
#include "tests/player/InRoom.h"

namespace {

class WalkInput : public InRoom {
 protected:
  void Focus(bool on) {
    WindowMessage m;
    m.type = WindowMessageType::Activate;
    m.wParam = on ? 1 : 0;
    harness_.Post(m);
    Frames(1);
  }
  static SpriteRenderer* SpriteOf(GameObject* o) { return o->GetComponent<SpriteRenderer>(); }
};

TEST_F(WalkInput, TheFirstArrowPressedInARoomWalks) {
  Begin();
  const float x = T("Player")->position.x;
  Down(keys::kRight);
  Frames(10);
  EXPECT_TRUE(Hero()->inputArmed);
  EXPECT_GT(T("Player")->position.x, x + 5.0f);
}

TEST_F(WalkInput, AnArrowHeldThroughAnExitFadeWaitsForItsReleaseTheOthersDoNot) {
  Begin();
  Down(keys::kRight);
  // Into "Room Exitor Library_1" and through the fade, the arrow still held.
  for (int i = 0; i < 400 && TestRoom::Level() != PlayerRoom::kHall; ++i) Frames(1);
  ASSERT_EQ(TestRoom::Level(), PlayerRoom::kHall);
  Frames(2);
  EXPECT_FALSE(Hero()->inputArmed);
  const float arrived = T("Player")->position.x;
  Frames(60);
  EXPECT_EQ(T("Player")->position.x, arrived) << "the held arrow carried him on";
  // Another arrow works while the first is still held.
  const float before = T("Player")->position.y;
  Down(keys::kUp);
  Frames(10);
  EXPECT_GT(T("Player")->position.y, before + 5.0f);
  EXPECT_EQ(T("Player")->position.x, arrived);
  const float up = T("Player")->position.y;
  Up(keys::kUp);
  Frames(2);
  // Let go, the arrow walks again when pressed.
  Up(keys::kRight);
  Frames(2);
  EXPECT_TRUE(Hero()->inputArmed);
  Down(keys::kRight);
  Frames(10);
  EXPECT_GT(T("Player")->position.x, arrived + 5.0f);
  EXPECT_GE(T("Player")->position.y, up - 1.0f);
}

TEST_F(WalkInput, AFocusLossMidWalkLeavesTheHeroStandingWithNoGlideAfterwards) {
  Begin();
  Down(keys::kRight);
  Frames(30);
  ASSERT_GT(Body(FindObject("Player"))->velocity.x, 100.0f);
  Focus(false);
  Up(keys::kRight);  // let go in another window
  Frames(10);
  Focus(true);
  const float x = T("Player")->position.x;
  Frames(60);
  EXPECT_EQ(T("Player")->position.x, x) << "glided after the focus came back";
  EXPECT_EQ(Body(FindObject("Player"))->velocity.x, 0.0f);
  // The standing picture: the walk's first cell, stopped.
  SpriteRenderer* sprite = SpriteOf(FindObject("Player"));
  EXPECT_FALSE(sprite->play);
  const int shown = sprite->currentFrame;
  sprite->RestartAnimation();
  EXPECT_EQ(shown, sprite->currentFrame);
}

TEST_F(WalkInput, APauseMidWalkLeavesNoGlideEither) {
  Begin();
  Down(keys::kRight);
  Frames(30);
  Tap(keys::kEscape);  // the arrow still held
  ASSERT_EQ(TestRoom::Level(), "PauseMenu");
  Up(keys::kRight);
  Frames(3);
  RequestLevel(LEVELMANAGER->PreviousLevelName());
  Frames(2);
  ASSERT_EQ(TestRoom::Level(), PlayerRoom::kRoom);
  const float x = T("Player")->position.x;
  Frames(60);
  EXPECT_EQ(T("Player")->position.x, x);
}

TEST_F(WalkInput, AFocusLossStopsTheWalkingCloneToo) {
  Begin();
  Tap(keys::kSpace);  // the clone appears and takes the keys
  ASSERT_TRUE(Hero()->cloneActive);
  Frames(40);  // the camera's glide to the clone
  Down(keys::kLeft);
  Frames(20);
  GameObject* clone = CloneObject();
  ASSERT_LT(Body(clone)->velocity.x, -100.0f);
  Focus(false);
  Up(keys::kLeft);
  Frames(5);
  Focus(true);
  const float x = T(clone)->position.x;
  Frames(30);
  EXPECT_EQ(T(clone)->position.x, x);
  EXPECT_FALSE(SpriteOf(clone)->play);
}

}  // namespace
