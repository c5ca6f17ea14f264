// The dream basement's breaking floor on the shipped room: three seconds on a tile, a
// tile left after half a second, a hole walked into, two walkers on one tile, a
// permanent hole, a fall with the key, and a room without its level transitor. After
// every fall the hero stands at "SpawnPosTiles", can walk, and every tile is whole.
#include <cstdio>
#include <string>

#include "graphics/SpriteRenderer.h"
#include "objects/GameObject.h"
#include "scripts/player/PlayerBehaviour.h"
#include "scripts/player/tiles/Tile.h"
#include "scripts/player/tiles/TileManager.h"
#include "scripts/player/tiles/TileRules.h"
#include "scripts/player/tiles/Tile_Broken.h"
#include "scripts/rooms/library/Basement_Key.h"
#include "scripts/rooms/library/Lib_Data_Somnel.h"
#include "tests/library/LibraryRoom.h"
#include "tests/support/TraceLines.h"

namespace {

constexpr int kSecond = 60;

class TileRoom : public LibraryRoom {
 protected:
  static Tile* TileAt(int k) { return TestRoom::Script<Tile>("Tile_" + std::to_string(k)); }
  static PlayerBehaviour* Hero() { return TestRoom::Script<PlayerBehaviour>("Player"); }
  static void Enter(int k, const char* who = "Player") { TileAt(k)->OnCollisionEnter(TestRoom::Object(who)); }
  static void Leave(int k, const char* who = "Player") { TileAt(k)->OnCollisionExit(TestRoom::Object(who)); }
  // Steps until the fall is over (the fade out and back in); false if it never ends.
  bool FallOver() {
    auto* manager = TestRoom::Script<TileManager>("TileManager");
    for (int i = 0; i < 3 * kSecond && !manager->resetting; ++i) room_.Steps(1);
    if (!manager->resetting) return false;
    for (int i = 0; i < 10 * kSecond; ++i) {
      room_.Steps(1);
      if (!manager->resetting && !manager->restoreTiles) return true;
    }
    return false;
  }
  void ExpectSentBack() {
    const glm::vec3 spawn = At("SpawnPosTiles");
    EXPECT_EQ(At("Player").x, spawn.x);
    EXPECT_EQ(At("Player").y, spawn.y);
    EXPECT_TRUE(Hero()->controllable);
    for (int k = 0; k < 23; ++k) EXPECT_FALSE(TileAt(k)->fallen) << k;
  }
};

TEST_F(TileRoom, TheBasementHasItsTwentyThreeTiles) {
  Start("Library_basement");
  EXPECT_EQ(TestRoom::Script<TileManager>("TileManager")->tiles.size(), 23u);
  EXPECT_EQ(TileRules::TileCount("School_Basement_somnel"), 5);
  EXPECT_EQ(TileRules::TileCount("Dungeon_D"), 12);
  EXPECT_EQ(TileRules::TileCount("Library_1"), 0);
  EXPECT_TRUE(TileRules::FacesRightAfterFall("Dungeon_D"));
  EXPECT_FALSE(TileRules::FacesRightAfterFall("Library_basement"));
}

TEST_F(TileRoom, ThreeSecondsOnATileCrackItTwiceAndThenItGivesWay) {
  testing::internal::CaptureStdout();
  Start("Library_basement");
  Enter(3);
  room_.Steps(kSecond + 1);
  EXPECT_EQ(TileAt(3)->owner->GetComponent<SpriteRenderer>()->currentFrame, 1);
  room_.Steps(kSecond + 1);
  EXPECT_EQ(TileAt(3)->owner->GetComponent<SpriteRenderer>()->currentFrame, 2);
  room_.Steps(kSecond + 1);
  EXPECT_TRUE(TileAt(3)->fallen) << "the third second on cell 2: it gives way";
  // The collapse plays (six cells at 0.1 s), then the walker on it falls.
  ASSERT_TRUE(FallOver());
  ExpectSentBack();
  room_.Stop();
  std::fflush(stdout);
  const std::vector<std::string> lines = TraceLinesOf(testing::internal::GetCapturedStdout());
  ExpectInOrder(lines, {"fall", "respawn"});
}

TEST_F(TileRoom, ATileGivesWayOnceItsWalkerLeavesAndItsHoleIsAFall) {
  Start("Library_basement");
  Enter(4);
  room_.Steps(kSecond / 2);
  Leave(4);
  EXPECT_TRUE(TileAt(4)->fallen);
  EXPECT_FALSE(TestRoom::Script<TileManager>("TileManager")->resetting) << "nobody fell";
  room_.Steps(kSecond);
  EXPECT_TRUE(TileAt(4)->fallen) << "a hole stays until someone falls";
  Enter(4);
  ASSERT_TRUE(TestRoom::Script<TileManager>("TileManager")->resetting);
  ASSERT_TRUE(FallOver());
  ExpectSentBack();
}

TEST_F(TileRoom, WithTwoWalkersATileBreaksOnlyWhenBothHaveLeft) {
  Start("Library_basement");
  Enter(5);
  Enter(5, "Player");  // a second body (the clone counts the same)
  Leave(5);
  EXPECT_FALSE(TileAt(5)->fallen);
  Leave(5);
  EXPECT_TRUE(TileAt(5)->fallen);
}

TEST_F(TileRoom, AFallWithTheKeyPutsItBackOnItsTable) {
  Start("Library_basement");
  auto* record = TestRoom::Script<Lib_Data_Somnel>("Lib_Data");
  auto* key = TestRoom::Script<Basement_Key>("Basement_Key_Event");
  key->RunEvent();
  ASSERT_TRUE(Read());
  ASSERT_TRUE(record->hasKey);
  Enter(6);
  Leave(6);
  Enter(6);
  ASSERT_TRUE(FallOver());
  EXPECT_FALSE(record->hasKey);
  EXPECT_FALSE(key->taken) << "re-armed";
  EXPECT_EQ(Text()->currentText.find("I fell through the floor"), 0u) << "DroppedKey";
  ASSERT_TRUE(Read());
  ExpectSentBack();
}

TEST_F(TileRoom, APermanentHoleIsAFallToo) {
  Start("Library_basement");
  GameObject* hole = CreateObject("Hole");
  auto* script = new Tile_Broken();
  script->owner = hole;
  script->Start();
  script->OnCollisionEnter(TestRoom::Object("Player"));
  EXPECT_TRUE(TestRoom::Script<TileManager>("TileManager")->resetting);
  ASSERT_TRUE(FallOver());
  ExpectSentBack();
  delete script;
}

TEST_F(TileRoom, WithoutATransitorTheHeroIsPutBackAtOnce) {
  testing::internal::CaptureStdout();
  WriteWithout("Library_basement", "LevelTransitor");
  Start("Library_basement");
  Enter(7);
  Leave(7);
  Enter(7);
  const glm::vec3 spawn = At("SpawnPosTiles");
  EXPECT_EQ(At("Player").x, spawn.x);
  room_.Steps(2);
  ExpectSentBack();
  std::fflush(stdout);
  const std::string out = testing::internal::GetCapturedStdout();
  EXPECT_NE(out.find("TileManager: level \"Library_basement\": no object \"LevelTransitor\""),
            std::string::npos);
}

}  // namespace
