// The dungeon's rooms in process on a copy of the game's data: the melody lock, the torn
// clue and its join, the door plate with two bodies, the touring plates, the lever and its
// prompt, the friend's hints counted in game time, a start straight into the last room, and
// the last comic skipped with Escape at each of its steps.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "graphics/Camera.h"
#include "graphics/SpriteRenderer.h"
#include "physics/BoxCollider.h"
#include "physics/RigidBody.h"
#include "scripts/narrative/Cutscene.h"
#include "scripts/player/PlayerBehaviour.h"
#include "scripts/player/dungeon/DungeonFinalLever.h"
#include "scripts/player/dungeon/DungeonTrapDoor.h"
#include "scripts/player/dungeon/Dungeon_AB_Manager.h"
#include "scripts/player/dungeon/Dungeon_Door.h"
#include "scripts/player/dungeon/Dungeon_Hint.h"
#include "scripts/player/dungeon/Dungeon_Manager.h"
#include "scripts/player/dungeon/Dungeon_TilesDoor.h"
#include "scripts/rooms/school/Clue.h"
#include "tests/library/LibraryRoom.h"
#include "tests/support/Dump.h"
#include "tests/support/TraceLines.h"

namespace {

// Shared lookups for the dungeon fixtures. Each one searches by object name at the moment of the
// call and keeps nothing, so a test can call it again after a change of level without holding a
// pointer into the old one.
class DungeonRoom : public LibraryRoom {
 protected:
  static PlayerBehaviour* Hero() { return TestRoom::Script<PlayerBehaviour>("Player"); }
  static Dungeon_Manager* Record() { return TestRoom::Script<Dungeon_Manager>("Dungeon_Data"); }
  // Gives null when the object is absent, so a test that runs with a piece removed has to check
  // the result before using it.
  static SpriteRenderer* Sprite(const std::string& name) {
    GameObject* object = TestRoom::Object(name);
    return object ? object->FindComponent<SpriteRenderer>() : nullptr;
  }
};

// ---- The melody lock ----

struct MelodyCase {
  // Zero-based key numbers in the order they are pressed; the floor key of number k is the object
  // "Switch" followed by k.
  std::vector<int> keys;
  // Right presses in a row after the last key, not presses in total: {2, 1, 4} climbs to 2 and the
  // wrong 4 drops it to 0, then one more 2 makes it 1.
  int pressCount;
  bool solved;
};

class MelodyLock : public DungeonRoom, public ::testing::WithParamInterface<MelodyCase> {};

TEST_P(MelodyLock, OnlyTheJukeboxsOrderOpensTheDoor) {
  Start("Dungeon_A_B");
  auto* lock = TestRoom::Script<Dungeon_AB_Manager>("LevelManager");
  ASSERT_NE(lock, nullptr);
  // Press is called on the lock itself with no step run in between, so the checks below read what
  // Press sets at once, the door included.
  for (int k : GetParam().keys) lock->Press(k);
  EXPECT_EQ(lock->pressCount, GetParam().pressCount);
  EXPECT_EQ(lock->solved, GetParam().solved);
  GameObject* door = TestRoom::Object("Door_Exit");
  EXPECT_EQ(door->GetComponent<BoxCollider>()->active, !GetParam().solved) << "the door's box goes when it opens";
  EXPECT_EQ(Sprite("Door_Exit")->play, GetParam().solved);
}

INSTANTIATE_TEST_SUITE_P(Sequences, MelodyLock,
                         ::testing::Values(MelodyCase{{2, 1, 3, 4, 0}, 5, true},  // the tune
                                           MelodyCase{{2, 1, 4}, 0, false},       // a wrong third key
                                           MelodyCase{{0}, 0, false},             // the last key first
                                           MelodyCase{{2, 1, 4, 2}, 1, false}));  // starting again

// Ties three things to one key order: the jukebox's notes, the colours of the floor keys and the
// sequence that solves the lock above. If one is reordered, the player would be taught a tune that
// does not open the door.
TEST_F(DungeonRoom, TheJukeboxPlaysTheFiveNotesInEachKeysColourAndSound) {
  Start("Dungeon_A_B");
  auto* lock = TestRoom::Script<Dungeon_AB_Manager>("LevelManager");
  const std::vector<KeyMelody::Stage> melody = lock->Melody(0);
  ASSERT_EQ(melody.size(), 5u);
  const int order[] = {2, 1, 3, 4, 0};
  for (int i = 0; i < 5; ++i) {
    ASSERT_EQ(melody[i].size(), 1u);
    // Sounds are numbered from one and keys from zero: the first note, key 2, plays sound 3, and
    // the last, key 0, plays sound 1.
    EXPECT_EQ(melody[i][0].sound, order[i] + 1);
    EXPECT_EQ(melody[i][0].colour, lock->KeyColour(order[i]));
    // The floor key wears the same colour.
    EXPECT_EQ(Sprite("Switch" + std::to_string(order[i]))->color, lock->KeyColour(order[i]));
  }
  // Only index 0 is expected to hold the tune; asking for the next one gives an empty list rather
  // than a repeat.
  EXPECT_TRUE(lock->Melody(1).empty());
}

// ---- The torn clue ----

struct ClueCase {
  std::vector<bool> halves;  // true: the left half
  // 1 with the left half alone and 3 with both, in either order. A left half taken twice stays at
  // 1, so a duplicate cannot complete the clue.
  int progress;
  bool joins;
};

class TornClue : public DungeonRoom, public ::testing::WithParamInterface<ClueCase> {};

TEST_P(TornClue, TheHalvesCountAndJoinOnce) {
  Start("Dungeon_D");
  Dungeon_Manager* record = Record();
  FeetAt(2350.0f, -260.0f);  // at the vault's table, the camera on him
  // Logic runs at sixty steps a second, so this is one second for the camera to reach him before
  // the halves are taken.
  room_.Steps(60);
  // The halves are taken back to back with no step between, so joining is read below as it stands
  // at the start of the join, before any of it has played.
  for (bool left : GetParam().halves) record->TakeClue(left, 2350.0f, -95.0f);
  EXPECT_EQ(record->progress, GetParam().progress);
  EXPECT_EQ(record->joining, GetParam().joins);
  // Ten seconds of game time, enough for a join to play out. The cases that never started one must
  // also end with joining false.
  room_.Steps(600);
  EXPECT_FALSE(record->joining);
  // The icon follows the outcome: the whole clue after a join, otherwise the half taken last, so
  // {true, true} ends on "LeftClue".
  EXPECT_EQ(Sprite("Clue")->name, GetParam().joins ? "FinalClue" : GetParam().halves.back() ? "LeftClue" : "RightClue");
  EXPECT_FALSE(Sprite("2ndClue")->visible);
  // Only the complete clue is held to these positions of the scene's trigger and the exit to the
  // last room; with one half they are not checked.
  if (GetParam().progress == Dungeon_Manager::kJoined) {
    EXPECT_FLOAT_EQ(At("CinematicTrigger").y, -648.6f);
    EXPECT_NEAR(At("Room Exitor Dungeon_Final").x, 2436.8f, 0.01f);
  }
}

INSTANTIATE_TEST_SUITE_P(Orders, TornClue,
                         ::testing::Values(ClueCase{{true, false}, 3, true}, ClueCase{{false, true}, 3, true},
                                           ClueCase{{true, true}, 1, false}, ClueCase{{true}, 1, false}));

TEST_F(DungeonRoom, TheHerosXAtAHalfOnlyGivesControlBack) {
  Start("Dungeon_A_B");
  // Control is taken away first, since otherwise the check that the event gives it back would pass
  // without the event doing anything.
  Hero()->SetControllable(false);
  TestRoom::Script<BaseEvent>("ClueLeft_Event")->RunEvent();
  EXPECT_TRUE(Hero()->controllable);
  EXPECT_EQ(Record()->progress, 0);
  EXPECT_FALSE(Sprite("ClueLeft_Event")->visible) << "the hero does not see it";
}

TEST_F(DungeonRoom, TheLeftHalfOpensTheWayToTheFirstScene) {
  Start("Dungeon_A_B");
  // Goes straight to the record, unlike the event in the test above, which leaves progress at 0.
  // Taking the half is what puts the trigger and the exit at the places checked below.
  Record()->TakeClue(true, -600.0f, 885.0f);
  room_.Steps(2);
  EXPECT_FLOAT_EQ(At("CinematicTrigger").y, 1196.5f);
  EXPECT_NEAR(At("Room Exitor Dungeon_D").x, 15.4f, 0.01f);
  EXPECT_NEAR(At("Room Exitor Dungeon_D").y, 1278.5f, 0.01f);
}

// ---- The plates ----

TEST_F(DungeonRoom, TheDoorPlateHoldsTheSideDoorWhileAnyoneStandsOnIt) {
  Start("Dungeon_D");
  auto* plate = TestRoom::Script<Dungeon_Door>("Door_Trigger");
  GameObject* hero = TestRoom::Object("Player");
  GameObject* door = TestRoom::Object("Door_Event");
  // The contact is reported by hand, without moving the hero, so the plate's count depends on
  // these calls alone: 1, 2, 1, 0. The door is open when its body is a ghost and its box is
  // inactive, and both must change together.
  plate->OnCollisionEnter(hero);
  EXPECT_TRUE(door->GetComponent<RigidBody>()->ghost);
  EXPECT_FALSE(door->GetComponent<BoxCollider>()->active);
  plate->OnCollisionEnter(hero);  // a second body (the clone's contact is counted alike)
  plate->OnCollisionExit(hero);
  EXPECT_EQ(plate->count, 1);
  EXPECT_TRUE(door->GetComponent<RigidBody>()->ghost) << "one is still on it";
  plate->OnCollisionExit(hero);
  EXPECT_EQ(plate->count, 0);
  EXPECT_FALSE(door->GetComponent<RigidBody>()->ghost);
  EXPECT_TRUE(door->GetComponent<BoxCollider>()->active);
}

TEST_F(DungeonRoom, TheStonesPlateToursThereHoldsKicksAtTwoSecondsAndComesBack) {
  Start("Dungeon_D");
  auto* plate = TestRoom::Script<Dungeon_TilesDoor>("TilesDoor_Plate");
  auto* camera = TestRoom::Script<Camera>("Camera");
  // Kept from before the contact, as the stones' travel is measured against it: the left one must
  // end more than 120 units further left.
  const float left = At("StoneLeft").x;
  FeetAt(1560.0f, 50.0f);  // on the landing strip, as from the bridge
  room_.Steps(60);
  plate->OnCollisionEnter(TestRoom::Object("Player"));
  EXPECT_FALSE(Hero()->movementEnabled);
  EXPECT_TRUE(Read());
  // Brackets the two-second mark, which is 120 steps. These 99 stay short of it with room for
  // steps spent reading the text, and the 25 after them make at least 124, so the move must have
  // begun by then.
  room_.Steps(119 - 20);
  EXPECT_FALSE(plate->moved);
  room_.Steps(25);
  EXPECT_TRUE(plate->moved);
  EXPECT_TRUE(camera->holdAndReturn) << "the stones move while the camera holds on them";
  // Four more seconds cover the slide and the camera's way back; only after that are movement and
  // control both expected again.
  room_.Steps(240);
  EXPECT_LT(At("StoneLeft").x, left - 120.0f);
  EXPECT_FALSE(camera->holdAndReturn);
  EXPECT_TRUE(Hero()->movementEnabled);
  EXPECT_TRUE(Hero()->controllable);
}

// ---- The lever ----

struct LeverCase {
  bool near;
  bool held;
};

class LeverPrompt : public DungeonRoom, public ::testing::WithParamInterface<LeverCase> {};

TEST_P(LeverPrompt, ShowsOnlyWithTheHeroThereAndTheTrapdoorHeld) {
  Start("Dungeon_Final");
  auto* lever = TestRoom::Script<DungeonFinalLever>("Lever_Event");
  // Both conditions are set directly on the scripts instead of walking anybody there; the single
  // step after them lets the prompt take up the new state.
  lever->playerNear = GetParam().near;
  TestRoom::Script<DungeonTrapDoor>("TrapDoor")->occupants = GetParam().held ? 1 : 0;
  room_.Steps(1);
  EXPECT_EQ(Sprite("X_Button")->visible, GetParam().near && GetParam().held);
  Hero()->SetControllable(false);
  // The pull depends on the trapdoor alone. In the case {false, true} the prompt stays hidden, yet
  // the lever still moves, because being near matters to the prompt and not to RunEvent.
  lever->RunEvent();
  EXPECT_EQ(lever->used, GetParam().held);
  EXPECT_EQ(Sprite("BGcomic")->visible, GetParam().held) << "the pull starts the comic";
  EXPECT_EQ(Text()->active, !GetParam().held) << "the lever speaks only when it does not move";
}

INSTANTIATE_TEST_SUITE_P(Cases, LeverPrompt,
                         ::testing::Values(LeverCase{true, true}, LeverCase{true, false}, LeverCase{false, true},
                                           LeverCase{false, false}));

// ---- The friend's hints ----

// From the warning closing to the first hint: ten seconds of game time at any frame length.
class HintClock : public DungeonRoom, public ::testing::WithParamInterface<int> {};

TEST_P(HintClock, TheFirstHintComesTenSecondsOfGameTimeAfterTheWarning) {
  Start("Dungeon_Final", GetParam());
  Record()->progress = Dungeon_Manager::kJoined;
  auto* hint = TestRoom::Script<Dungeon_Hint>("Dungeon_Hint");
  // Asks for the warning, which opens within the next steps; the ten seconds are counted from its
  // closing, so it has to be shown and closed first.
  hint->announce = true;
  room_.Steps(3);
  ASSERT_TRUE(Text()->active) << "the warning";
  Text()->Close();
  // Closing the text leaves hintActive set until a logic step sees it. At 2 ms a step of about
  // 16.7 ms needs some nine frames, so twenty are enough at the shortest length.
  for (int i = 0; i < 20 && hint->hintActive; ++i) room_.Frames(1);  // the first step after it
  ASSERT_FALSE(hint->hintActive);
  // Frames of the room's own length: the game time is counted in whole logic steps.
  const int frameMs = GetParam();
  int frames = 0;
  // The limit of twelve seconds turns a hint that never comes into a failed check instead of an
  // endless loop: 6000 frames at 2 ms, 240 at 50 ms.
  while (!hint->hintActive && frames * frameMs < 12000) {
    room_.Frames(1);
    ++frames;
  }
  // Allows one logic step plus one frame of error. At 50 ms that is about 0.067 s, so 201 frames
  // (10.05 s) pass and 202 (10.1 s) do not.
  EXPECT_NEAR(frames * frameMs / 1000.0, 10.0, 1.0 / 60.0 + frameMs / 1000.0);
  EXPECT_EQ(hint->hintText, 1) << "the trapdoor hint comes next, for good";
}

// One length far below a logic step, one just under it and one of about three steps, so a clock
// that counted frames instead of game time would fail.
INSTANTIATE_TEST_SUITE_P(FrameLengths, HintClock, ::testing::Values(2, 16, 50));

TEST_F(DungeonRoom, StartingInTheLastRoomTheFriendSaysNothing) {
  Start("Dungeon_Final");
  // Eleven seconds, one more than a first hint takes, so the silence comes from progress still
  // being 0 and not from stopping too early.
  room_.Steps(11 * 60);
  EXPECT_EQ(Record()->progress, 0);
  EXPECT_FALSE(TestRoom::Script<Dungeon_Hint>("Dungeon_Hint")->hintActive);
  EXPECT_FALSE(Text()->active);
  EXPECT_TRUE(Hero()->controllable);
}

TEST_F(DungeonRoom, AfterTheComicHasStartedNoHintOpens) {
  Start("Dungeon_Final", 33);
  Record()->progress = Dungeon_Manager::kJoined;
  auto* hint = TestRoom::Script<Dungeon_Hint>("Dungeon_Hint");
  // Without this the warning would come first and the hint's own clock would not be what is
  // tested.
  hint->announce = false;
  hint->elapsed = 9.0f;  // a hint due a second later
  auto* lever = TestRoom::Script<DungeonFinalLever>("Lever_Event");
  TestRoom::Script<DungeonTrapDoor>("TrapDoor")->occupants = 1;
  room_.Steps(1);
  lever->RunEvent();
  // 200 frames of 33 ms are 6.6 s, well past the second the hint still had to wait. Text and
  // control are checked at every frame, so even a brief opening is caught.
  for (int i = 0; i < 200; ++i) {
    room_.Frames(1);
    EXPECT_FALSE(Text()->active);
    EXPECT_FALSE(Hero()->controllable);
  }
}

// Escape released at any of the last comic's steps asks for the morning bedroom once and
// gives the hero no control back in the dungeon.
class FinalComicEscape : public DungeonRoom, public ::testing::WithParamInterface<int> {};

TEST_P(FinalComicEscape, EscapeAtAnyStepGoesHomeOnce) {
  // Capturing starts before the room does, so the trace counted at the end covers the whole run.
  testing::internal::CaptureStdout();
  {
    Start("Dungeon_Final");
    TestRoom::Script<DungeonTrapDoor>("TrapDoor")->occupants = 1;
    room_.Steps(1);
    TestRoom::Script<DungeonFinalLever>("Lever_Event")->RunEvent();
    ASSERT_TRUE(EscapeAtComicStep(GetParam()));
    EXPECT_EQ(TestRoom::Level(), "Home_Room_End");
    room_.Stop();
  }
  // Pushes out what the C library still buffers; otherwise the last trace lines could be absent
  // from the captured text.
  std::fflush(stdout);
  const std::string out = testing::internal::GetCapturedStdout();
  ExpectComicLeftOnce(out, "Dungeon_Final", "Home_Room_End");
  // Exactly one: an Escape at steps 1 to 5 must enter the last step, and one at step 6 must not
  // enter it again.
  EXPECT_EQ(Matching(TraceLinesOf(out), "comic step 6 Dungeon_Final").size(), 1u)
      << "Escape goes to the last step";
}

// The upper bound is exclusive, so the steps are 1 to 6.
INSTANTIATE_TEST_SUITE_P(Steps, FinalComicEscape, ::testing::Range(1, 7));

}  // namespace

// ---- Missing pieces do nothing, loudly, and the room still plays ----

struct MissingCase {
  const char* level;
  const char* without;
};

class MissingPiece : public DungeonRoom, public ::testing::WithParamInterface<MissingCase> {};

TEST_P(MissingPiece, TheRoomRunsAndTheHeroWalks) {
  // Has to come before Start, which reads the level as written here.
  WriteWithout(GetParam().level, GetParam().without);
  Start(GetParam().level);
  // Poke what would need the piece.
  if (auto* lock = TestRoom::Script<Dungeon_AB_Manager>("LevelManager"))
    for (int k : {2, 1, 3, 4, 0}) lock->Press(k);
  // Each poke is guarded by its script being in the room, which lets one test body serve all three
  // levels.
  if (auto* plate = TestRoom::Script<Dungeon_Door>("Door_Trigger")) plate->OnCollisionEnter(TestRoom::Object("Player"));
  if (auto* lever = TestRoom::Script<DungeonFinalLever>("Lever_Event")) {
    Hero()->SetControllable(false);
    lever->RunEvent();
  }
  // A text left open by a poke is read to its end first, so that it cannot get in the way of the
  // walk below.
  if (Text() && Text()->active) {
    EXPECT_TRUE(Read());
  }
  // Control is given by hand: the walk shows that the room still runs and takes keys, not that the
  // poked event returned control.
  Hero()->SetControllable(true);
  room_.Steps(30);
  const float x = At("Player").x;
  room_.Down(keys::kRight);
  room_.Steps(30);
  room_.Up(keys::kRight);
  room_.Steps(2);
  EXPECT_GT(At("Player").x, x + 20.0f) << "the hero walks";
}

INSTANTIATE_TEST_SUITE_P(Pieces, MissingPiece,
                         ::testing::Values(MissingCase{"Dungeon_A_B", "Door_Exit"}, MissingCase{"Dungeon_A_B", "Note_0"},
                                           MissingCase{"Dungeon_D", "Door_Event"}, MissingCase{"Dungeon_Final", "TrapDoor"},
                                           MissingCase{"Dungeon_Final", "X_Button"}, MissingCase{"Dungeon_Final", "BGcomic"}));
