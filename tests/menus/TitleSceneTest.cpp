// The title scene over time: the flash and the scheme it brings, and the footprints
// walking in turns.
#include <gtest/gtest.h>

#include "graphics/SpriteRenderer.h"
#include "graphics/TextRenderer.h"
#include "logic/Behaviour.h"
#include "objects/GameObject.h"
#include "objects/Level_Manager.h"
#include "objects/Transform.h"
#include "scripts/menus/MenuSteps.h"
#include "scripts/menus/NewMainMenu.h"
#include "tests/support/MenuTree.h"
#include "tests/support/TestRoom.h"

namespace {

SpriteRenderer& SpriteOf(const char* name) { return *FindObject(name)->GetComponent<SpriteRenderer>(); }
TextRenderer& TextOf(const char* name) { return *FindObject(name)->GetComponent<TextRenderer>(); }
Transform& PlaceOf(const char* name) { return *FindObject(name)->GetComponent<Transform>(); }

// Runs frames until done() holds; the number of frames run, or -1 past limit.
template <class Done>
int RunUntil(TestRoom& game, int limit, Done done) {
  for (int i = 1; i <= limit; ++i) {
    game.Frames(1);
    if (done()) return i;
  }
  return -1;
}

class TitleScene : public ::testing::Test {
 protected:
  TestRoom room_{std::make_unique<MenuTree>()};
  MenuTree& tree_ = static_cast<MenuTree&>(room_.Tree());
};

TEST_F(TitleScene, FlashesSwapTheSchemesEveryNineSeconds) {
  TestRoom& game = room_.Start("Menu");
  NewMainMenu& director = *GetScript<NewMainMenu>(FindObject("Menu_Background"));
  SpriteRenderer& flash = SpriteOf("Flash");
  // 7.5 s of 1/60 s steps on 16 ms frames: about 469 frames.
  const int first = RunUntil(game, 600, [&] { return flash.visible; });
  EXPECT_GE(first, 465);
  EXPECT_LE(first, 475);
  EXPECT_TRUE(flash.play);
  // The one-shot ends, the normal scheme is applied again and the next flash is armed.
  const int firstEnd = RunUntil(game, 100, [&] { return !flash.visible; });
  ASSERT_GT(firstEnd, 0);
  EXPECT_TRUE(director.dreamNext);
  EXPECT_FLOAT_EQ(TextOf("Menu_Button").color.r, 68.0f);
  EXPECT_TRUE(SpriteOf("corwin").visible);
  EXPECT_NEAR(director.timer, 9.0f, 0.05f);
  // The second flash brings the dream scheme.
  const int second = RunUntil(game, 700, [&] { return flash.visible; });
  EXPECT_GE(second, 555);
  EXPECT_LE(second, 570);
  ASSERT_GT(RunUntil(game, 100, [&] { return !flash.visible; }), 0);
  EXPECT_FLOAT_EQ(TextOf("Menu_Button").color.r, 255.0f);
  EXPECT_FLOAT_EQ(SpriteOf("Menu_Background").color.r, 70.0f);
  EXPECT_FLOAT_EQ(SpriteOf("Comfirmation_Box").color.g, 2.0f);
  EXPECT_FLOAT_EQ(SpriteOf("Right_Foot_2").color.r, 255.0f);
  for (const char* text : {"Tittle", "Quit_HG", "No_HG", "Comfirmation"})
    EXPECT_FLOAT_EQ(TextOf(text).color.b, 255.0f) << text;
  // Only R, G and B change: the shadows keep their alpha.
  EXPECT_FLOAT_EQ(TextOf("Start_HG").color.a, 70.0f);
  EXPECT_FALSE(SpriteOf("corwin").visible);
  EXPECT_TRUE(SpriteOf("corwins").visible);
  EXPECT_TRUE(SpriteOf("corwinc").visible);
}

TEST_F(TitleScene, TheTwoPairsOfFeetWalkInTurns) {
  TestRoom& game = room_.Start("Menu");
  MenuSteps& one = *GetScript<MenuSteps>(FindObject("Left_Foot"));
  MenuSteps& two = *GetScript<MenuSteps>(FindObject("Left_Foot_2"));
  game.Frames(2);
  EXPECT_TRUE(one.running);
  EXPECT_FALSE(two.running);
  // 1.2 s: the left foot moves up (hidden); 0.5 s later it shows.
  ASSERT_GT(RunUntil(game, 100, [&] { return one.showPhase; }), 0);
  game.Frames(3);
  EXPECT_FLOAT_EQ(PlaceOf("Left_Foot").position.y, -380.0f);
  EXPECT_FALSE(SpriteOf("Left_Foot").visible);
  ASSERT_GT(RunUntil(game, 100, [&] { return SpriteOf("Left_Foot").visible; }), 0);
  EXPECT_EQ(one.stepCount, 1);
  // Fifteen steps of each foot, 1.7 s each: pair 1 ends about 51 s in and hands over.
  const int handOver = RunUntil(game, 4000, [&] { return two.running; });
  ASSERT_GT(handOver, 0);
  EXPECT_FALSE(one.running);
  EXPECT_EQ(one.stepCount, 0);
  game.Frames(2);
  EXPECT_FLOAT_EQ(PlaceOf("Left_Foot").position.x, 330.0f);
  EXPECT_FLOAT_EQ(PlaceOf("Right_Foot").position.y, -430.0f);
  EXPECT_FLOAT_EQ(PlaceOf("Right_Foot").rotation, 0.0f);
  // Pair 2 walks its six steps and hands back.
  ASSERT_GT(RunUntil(game, 2000, [&] { return one.running; }), 0);
  EXPECT_FALSE(two.running);
  game.Frames(2);
  EXPECT_FLOAT_EQ(PlaceOf("Left_Foot_2").position.x, -880.0f);
  EXPECT_FLOAT_EQ(PlaceOf("Left_Foot_2").rotation, 270.0f);
}

}  // namespace
