// The dream reading room's floor keys and jukeboxes, and the dream stacks' book spots, on
// the shipped rooms: the stages of the three puzzles as press and release sequences, the
// resets, the chairs and blockages that move, the floor notes, the jukeboxes' melodies,
// the occupant counts that a pause or a reset under someone's feet must not leave stale,
// and what the hero keeps when he splits on a key or at a spot.
#include <string>
#include <vector>

#include "graphics/SpriteRenderer.h"
#include "physics/RigidBody.h"
#include "scripts/player/PlayerBehaviour.h"
#include "scripts/player/keys/LibSomnel2_Switch.h"
#include "scripts/player/library/BookTrigger.h"
#include "scripts/player/library/LibSomnel2_Data.h"
#include "scripts/rooms/library/Battery.h"
#include "scripts/rooms/library/Jukebox.h"
#include "scripts/rooms/school/Clue.h"
#include "tests/library/LibraryRoom.h"
#include "tests/support/Dump.h"

namespace {

class KeyRoom : public LibraryRoom {
 protected:
  void SetUp() override { Start("Library_2_Somnel"); }
  static LibSomnel2_Data* Puzzle() { return TestRoom::Script<LibSomnel2_Data>("LevelManager"); }
  static LibSomnel2_Switch* Key(int k) {
    return TestRoom::Script<LibSomnel2_Switch>("Switch" + std::to_string(k));
  }
  static RigidBody* Body(const std::string& name) {
    return TestRoom::Object(name)->GetComponent<RigidBody>();
  }
  // A body steps on key k (or off it): the key's own collision calls.
  static void On(int k, const char* who = "Player") { Key(k)->OnCollisionEnter(TestRoom::Object(who)); }
  static void Off(int k, const char* who = "Player") { Key(k)->OnCollisionExit(TestRoom::Object(who)); }
};

TEST_F(KeyRoom, PuzzleOneNeedsTwoAndFourTogetherThenThree) {
  LibSomnel2_Data* puzzle = Puzzle();
  ASSERT_NE(puzzle, nullptr);
  On(0);
  On(1);
  ASSERT_EQ(puzzle->state, 1);
  const float blockage = At("Blockage_Trigger1").x;
  On(2);
  EXPECT_EQ(puzzle->stageIndex, 0) << "key 2 alone holds nothing yet";
  On(4);
  EXPECT_EQ(puzzle->stageIndex, 1);
  On(3);
  EXPECT_EQ(puzzle->state, 2);
  EXPECT_EQ(Body("Chair_3")->velocity.y, 1000.0f);
  EXPECT_EQ(At("Blockage_Trigger1").x, blockage - 5000.0f);
}

TEST_F(KeyRoom, LettingGoOfAKeyOfTheStageResetsThePuzzle) {
  LibSomnel2_Data* puzzle = Puzzle();
  puzzle->state = 1;
  On(2);
  Off(2);
  EXPECT_FALSE(Key(2)->pressed) << "the key rises";
  On(2);
  On(4);
  ASSERT_EQ(puzzle->stageIndex, 1);
  On(3);
  ASSERT_EQ(puzzle->state, 2);
  // Puzzle 2: 8, then 7 with 10; letting go of 10 while 7 is held starts again.
  On(8);
  On(7);
  Off(7);
  EXPECT_EQ(puzzle->stageIndex, 0);
  EXPECT_FALSE(Key(8)->pressed) << "the reset raises the finished stage's key too";
  EXPECT_TRUE(puzzle->puzzles[2][0].at(8) == false);
}

TEST_F(KeyRoom, AKeyOfALaterPuzzleOnlySoundsAndRises) {
  LibSomnel2_Data* puzzle = Puzzle();
  On(7);
  EXPECT_EQ(puzzle->state, 0);
  EXPECT_EQ(puzzle->stageIndex, 0);
  EXPECT_TRUE(Key(7)->pressed);
  Off(7);
  EXPECT_FALSE(Key(7)->pressed);
  EXPECT_EQ(Key(7)->restTexture, Key(7)->owner->GetComponent<SpriteRenderer>()->GetName());
}

TEST_F(KeyRoom, AKeyOfThePuzzleOutsideItsStageResetsIt) {
  LibSomnel2_Data* puzzle = Puzzle();
  On(1);
  EXPECT_EQ(puzzle->stageIndex, 0);
  EXPECT_FALSE(Key(1)->pressed);
  On(0);
  EXPECT_EQ(puzzle->stageIndex, 1);
  Off(0);
  EXPECT_EQ(puzzle->stageIndex, 1) << "a finished stage stays down";
  EXPECT_TRUE(Key(0)->pressed);
  const float blockage = At("Blockage_Trigger0").x;
  Off(1);  // nobody was counted on key 1 since the reset: nothing happens
  On(1);
  EXPECT_EQ(puzzle->state, 1);
  EXPECT_EQ(Body("Chair_2")->velocity.x, -1000.0f);
  EXPECT_EQ(At("Blockage_Trigger0").x, blockage - 5000.0f);
}

TEST_F(KeyRoom, EachPuzzlesKeysStartAgainAtNoteOne) {
  const int expected[] = {1, 2, 1, 2, 3, 1, 2, 3, 4, 5, 6};
  for (int k = 0; k < 11; ++k)
    EXPECT_EQ(LibSomnel2_Switch::FloorNote("Library_2_Somnel", k), expected[k]) << k;
  EXPECT_EQ(LibSomnel2_Switch::FloorNote("Dungeon_A_B", 3), 4) << "the dungeon's keys count on";
}

TEST_F(KeyRoom, TheJukeboxesPlayTheStagesWithTheLargerKeyFirst) {
  const std::vector<KeyMelody::Stage> one = Puzzle()->Melody(1);
  ASSERT_EQ(one.size(), 2u);
  ASSERT_EQ(one[0].size(), 2u);
  EXPECT_EQ(one[0][0].colour, Puzzle()->KeyColour(4));
  EXPECT_EQ(one[0][0].sound, 2);
  EXPECT_EQ(one[0][1].colour, Puzzle()->KeyColour(2));
  EXPECT_EQ(one[0][1].sound, 1);
  EXPECT_EQ(one[1][0].sound, 3) << "key 3 sounds note 3 on the jukebox, note 2 on the floor";
  EXPECT_EQ(Puzzle()->Melody(2).size(), 4u);
  EXPECT_TRUE(Puzzle()->Melody(3).empty());
  EXPECT_TRUE(Puzzle()->Melody(-1).empty());
}

TEST_F(KeyRoom, JukeboxOnePlacesBothNotesOfItsFirstStage) {
  auto* jukebox = TestRoom::Script<Jukebox>("Jukebox1_Event");
  ASSERT_NE(jukebox, nullptr);
  jukebox->RunEvent();
  ASSERT_TRUE(jukebox->playing);
  const glm::vec3 at = At("Jukebox1_Event");
  EXPECT_EQ(At("Clue1").x, at.x + 10.0f);
  EXPECT_EQ(At("Clue2").x, at.x + 160.0f);
  EXPECT_EQ(At("Clue1").y, at.y + 120.0f);
  EXPECT_EQ(TestRoom::Object("Clue1")->GetComponent<SpriteRenderer>()->color, Puzzle()->KeyColour(4));
  EXPECT_EQ(TestRoom::Object("Clue2")->GetComponent<SpriteRenderer>()->color, Puzzle()->KeyColour(2));
  room_.Steps(400);
  EXPECT_FALSE(jukebox->playing) << "two stages, then the notes are gone";
}

TEST_F(KeyRoom, JukeboxTwoWaitsForTheBatteriesAndThenHidesTheirIcon) {
  auto* jukebox = TestRoom::Script<Jukebox>("Jukebox2_Event");
  jukebox->RunEvent();
  EXPECT_FALSE(jukebox->playing);
  EXPECT_TRUE(Text()->active) << "the broken-jukebox line";
  ASSERT_TRUE(Read());
  TestRoom::Script<Battery>("Toolbox_Event")->RunEvent();
  ASSERT_TRUE(Read());
  EXPECT_TRUE(jukebox->powered);
  EXPECT_TRUE(jukebox->cluePending);
  room_.Steps(200);
  jukebox->RunEvent();
  EXPECT_TRUE(jukebox->playing);
  EXPECT_FALSE(TestRoom::Object("Clue")->GetComponent<SpriteRenderer>()->visible);
  TestRoom::Script<Battery>("Toolbox_Event")->RunEvent();
  EXPECT_TRUE(Text()->active) << "the empty tool box";
}

// The occupant counts: a level start counts nobody, a reset clears the count of the key
// under someone's feet, and a key the puzzle has raised is not let go again.
TEST_F(KeyRoom, APauseOnAKeyOfTheStageThenSteppingOffResets) {
  LibSomnel2_Data* puzzle = Puzzle();
  puzzle->state = 1;
  On(2);
  Key(2)->OnLevelStart();  // back from the pause: contacts reported again as new
  On(2);
  EXPECT_EQ(Key(2)->occupants, 1);
  Off(2);
  EXPECT_FALSE(Key(2)->pressed) << "the stage was let go";
  EXPECT_EQ(Key(2)->occupants, 0);
}

TEST_F(KeyRoom, AResetUnderTheHerosFeetNeedsAStepOffAndOnAgain) {
  LibSomnel2_Data* puzzle = Puzzle();
  puzzle->state = 1;
  On(2);
  On(3);  // outside the stage: reset, key 2 raised under the hero
  EXPECT_FALSE(Key(2)->pressed);
  EXPECT_EQ(Key(2)->occupants, 0);
  Off(2);
  EXPECT_EQ(Key(2)->occupants, 0) << "never below 0";
  On(2);
  EXPECT_TRUE(Key(2)->pressed);
  Off(2);
  EXPECT_FALSE(Key(2)->pressed);
  EXPECT_EQ(puzzle->stageIndex, 0) << "the stage is not held";
}

TEST_F(KeyRoom, TheDumpHoldsTheCurrentPuzzlesHeldKeys) {
  On(0);
  const Json::Value fields = dump::Fields(room_.Dump(), "LevelManager");
  EXPECT_EQ(fields["state"].asInt(), 0);
  EXPECT_EQ(fields["stageIndex"].asInt(), 1);
  EXPECT_TRUE(fields["held"]["0"].asBool());
  EXPECT_FALSE(fields["held"]["1"].asBool());
  const Json::Value key = dump::Fields(room_.Dump(), "Switch0");
  EXPECT_EQ(key["keyIndex"].asInt(), 0);
  EXPECT_TRUE(key["pressed"].asBool());
}

}  // namespace

namespace {

// The clone splits off where the hero stands, his feet box lifted: on the middle of a key
// both keep it down; with his feet on its top edge both lose it and the stage goes.
class KeySplit : public LibraryRoom {
 protected:
  void SetUp() override { Start("Library_2_Somnel"); }
  void Split() {
    room_.Tap(keys::kLeft, 1, 2);
    room_.Tap(keys::kSpace, 2, 10);
  }
};

TEST_F(KeySplit, OnTheMiddleOfAKeyTheHeroAndTheCloneBothHoldIt) {
  auto* puzzle = TestRoom::Script<LibSomnel2_Data>("LevelManager");
  auto* key = TestRoom::Script<LibSomnel2_Switch>("Switch0");
  const glm::vec3 at = At("Switch0");
  FeetAt(at.x, at.y);
  room_.Steps(5);
  ASSERT_TRUE(key->pressed);
  Split();
  ASSERT_TRUE(TestRoom::Script<PlayerBehaviour>("Player")->cloneActive);
  EXPECT_TRUE(key->pressed);
  EXPECT_EQ(puzzle->stageIndex, 1) << "the stage stays held";
}

TEST_F(KeySplit, OnTheTopEdgeOfAKeyBothLoseItAndTheStageGoes) {
  auto* puzzle = TestRoom::Script<LibSomnel2_Data>("LevelManager");
  puzzle->state = 1;
  auto* key = TestRoom::Script<LibSomnel2_Switch>("Switch2");
  const glm::vec3 at = At("Switch2");
  // The feet box (30 tall) just inside the key's top edge.
  FeetAt(at.x, at.y + 50.0f - 12.0f);
  room_.Steps(5);
  ASSERT_TRUE(key->pressed);
  Split();
  room_.Steps(5);
  EXPECT_FALSE(key->pressed) << "the lifted boxes miss the key: it is let go";
  EXPECT_EQ(puzzle->stageIndex, 0);
}

}  // namespace

namespace {

// A book spot reaches into its shelf, so the hero pressed against the shelf keeps it when
// he splits, and the clone lands on it too.
TEST_F(LibraryRoom, AgainstTheShelfASpotKeepsTheHeroAndTheCloneWhenHeSplits) {
  Start("Library_3_Somnel");
  Read();
  auto* spot = TestRoom::Script<BookTrigger>("Book_Trigger_1");
  ASSERT_NE(spot, nullptr);
  FeetAt(650.0f, 273.0f);
  room_.Tap(keys::kUp, 10, 5);  // pressed against the shelf
  ASSERT_EQ(spot->occupants, 1);
  room_.Tap(keys::kSpace, 2, 10);
  ASSERT_TRUE(TestRoom::Script<PlayerBehaviour>("Player")->cloneActive);
  EXPECT_EQ(spot->occupants, 2);
}

}  // namespace
