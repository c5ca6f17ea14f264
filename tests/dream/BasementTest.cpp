// The basement on the game's own level: the tiles behind the walker, the fall that sends
// him back and re-arms the door switch, the vent that stays open, and the UI kept bright
// while he is behind the wall.
#include <gtest/gtest.h>

#include <string>

#include "physics/RigidBody.h"
#include "scripts/player/switches/VentSwitch.h"
#include "scripts/player/tiles/Tile.h"
#include "scripts/player/tiles/TileManager.h"
#include "tests/school/SchoolGame.h"

namespace {

using school::SchoolGame;

Tile* TileAt(int i) { return SchoolGame::Script<Tile>("Tile_" + std::to_string(i)); }

class Basement : public ::testing::Test {
 protected:
  void SetUp() override {
    game.Start("School_Basement_somnel");
    game.Steps(120);  // past the fade-in
  }
  // Steps until the tile manager has put the hero back and faded in again.
  bool FallAndRespawn(int limit = 400) {
    auto* manager = SchoolGame::Script<TileManager>("TileManager");
    bool fell = false;
    for (int i = 0; i < limit; ++i) {
      fell = fell || manager->resetting;
      if (fell && !manager->resetting && SchoolGame::Hero()->controllable) return true;
      game.Steps(1);
    }
    return false;
  }
  SchoolGame game;
};

TEST_F(Basement, StandingThreeSecondsOnATileFallsAndPutsEverythingBack) {
  // The door switch pressed first, so the fall has something to re-arm.
  SchoolGame::StandOn("Player", "Door_Switch");
  game.Steps(3);
  auto* doorSwitch = SchoolGame::Script<VentSwitch>("Door_Switch");
  ASSERT_TRUE(doorSwitch->fired);
  ASSERT_TRUE(SchoolGame::Object("Door_Event")->FindComponent<RigidBody>()->ghost);
  ASSERT_GT(SchoolGame::At("Door_Trigger").x, 5000.0f);
  SchoolGame::StandOn("Player", "Tile_2");
  game.Steps(3 * 60 + 10);
  ASSERT_TRUE(FallAndRespawn());
  for (int i = 0; i < 5; ++i) {
    EXPECT_FALSE(TileAt(i)->broken) << i;
    EXPECT_FALSE(TileAt(i)->fallen) << i;
  }
  EXPECT_FLOAT_EQ(SchoolGame::At("Player").x, SchoolGame::At("SpawnPosTiles").x);
  EXPECT_FLOAT_EQ(SchoolGame::At("Player").y, SchoolGame::At("SpawnPosTiles").y);
  EXPECT_TRUE(SchoolGame::Hero()->controllable);
  EXPECT_FALSE(SchoolGame::Sprite("Player")->flipX);  // facing right
  EXPECT_FALSE(doorSwitch->fired);
  EXPECT_EQ(SchoolGame::Sprite("Door_Switch")->name, "VentButtonOnce");
  EXPECT_FALSE(SchoolGame::Object("Door_Event")->FindComponent<RigidBody>()->ghost);
  EXPECT_FLOAT_EQ(SchoolGame::At("Door_Trigger").x, -656.0f);
}

TEST_F(Basement, ATileLeftBreaksBehindTheWalker) {
  SchoolGame::StandOn("Player", "Tile_0");
  game.Steps(30);
  SchoolGame::StandOn("Player", "Tile_1");
  game.Steps(60);
  EXPECT_TRUE(TileAt(0)->broken);
  EXPECT_FALSE(TileAt(1)->broken);
}

TEST_F(Basement, TheVentStaysOpenAndTheUiKeepsItsAlphaBehindTheWall) {
  SchoolGame::StandOn("Player", "Vent_Switch");
  game.Steps(3);
  EXPECT_EQ(SchoolGame::Sprite("Vent_Switch")->name, "VentButtonDOWNonce");
  EXPECT_TRUE(SchoolGame::Object("LeftVent_Event")->FindComponent<RigidBody>()->ghost);
  SchoolGame::MoveTo("Player", -200.0f, 232.0f);
  game.Steps(30);
  EXPECT_EQ(SchoolGame::Sprite("Vent_Switch")->name, "VentButtonDOWNonce");
  EXPECT_TRUE(SchoolGame::Object("LeftVent_Event")->FindComponent<RigidBody>()->ghost);
  // Behind the wall, in the pipe: the room dims, the UI does not.
  const char* kUi[] = {"Text_Sprite", "X", "LevelTransitor", "Clue", "ClueBG"};
  float before[5];
  for (int i = 0; i < 5; ++i) before[i] = SchoolGame::Sprite(kUi[i])->color.a;
  SchoolGame::StandOn("Player", "Vent_Switch");
  game.Steps(2);
  game.Down(keys::kUp);
  game.Steps(50);
  game.Up(keys::kUp);
  game.Steps(2);
  EXPECT_TRUE(SchoolGame::Sprite("VentPipe")->visible);
  EXPECT_LT(SchoolGame::Sprite("BG")->color.a, 255.0f);
  for (int i = 0; i < 5; ++i) EXPECT_FLOAT_EQ(SchoolGame::Sprite(kUi[i])->color.a, before[i]) << kUi[i];
}

}  // namespace
