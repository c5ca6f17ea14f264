// The staged moments of the school on the game's own levels: the morning register, the
// dream wake-up, the corridor's comic and the record carried from the flower pot to the lock.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "objects/LevelTransitor.h"
#include "physics/RigidBody.h"
#include "scripts/narrative/CinematicEvent.h"
#include "scripts/narrative/Cutscene.h"
#include "scripts/narrative/Dialogue_Manager.h"
#include "scripts/player/switches/Door.h"
#include "scripts/rooms/school/Locker_Key.h"
#include "scripts/rooms/school/School_Data.h"
#include "tests/school/SchoolGame.h"

namespace {

using school::SchoolGame;

// Looks the script up on each call and keeps no pointer, so it stays right when a test changes
// level, as the F1 test does.
CinematicEvent* Scene() { return SchoolGame::Script<CinematicEvent>("CinematicTrigger"); }

// ---- The morning register -------------------------------------------------------------

class Register : public ::testing::Test {
 protected:
  // Runs no steps after the start, so the tests can watch the scene from its first moments.
  void SetUp() override { game.Start("ClassRoom"); }
  // Plays the scene as a player would: X through "Scene1", X held at "Scene 2".
  bool PlayScene(int limit = 4000) {
    for (int i = 0; i < limit; ++i) {
      CinematicEvent* scene = Scene();
      // Both flags are needed: before the scene begins it is not running either, and triggered
      // tells that state from the end.
      if (scene->triggered && !scene->running) return true;
      // Beat 9 is asked about before the text box, so the teacher's request gets X held for 10
      // steps and not the short tap that turns other pages.
      if (scene->step == 9) {
        game.Down(keys::kKeyX);
        game.Steps(10);
        game.Up(keys::kKeyX);
        game.Steps(2);
      } else if (SchoolGame::TextShowing()) {
        game.Tap(keys::kKeyX, 3, 6);
      } else {
        game.Steps(1);
      }
    }
    return false;
  }
  SchoolGame game;
};

TEST_F(Register, TheBarsAreInAtOnceAndTheScreenFadesInFromBlack) {
  ASSERT_TRUE(game.StepUntil([] { return Scene()->running; }, 10));
  game.Steps(2);
  // The bars mirror each other about the middle, at 440 and -440. Two steps are too few for a
  // visible slide, so they must be placed at once.
  EXPECT_FLOAT_EQ(SchoolGame::At("CinematicBorder_1").y, 440.0f);
  EXPECT_FLOAT_EQ(SchoolGame::At("CinematicBorder_2").y, -440.0f);
  // The fade is checked by direction, not by exact values: nearly opaque at first, with alpha
  // above 200 of 255, and lower 30 steps later.
  const float black = SchoolGame::Sprite("LevelTransitor")->color.a;
  EXPECT_GT(black, 200.0f);
  game.Steps(30);
  EXPECT_LT(SchoolGame::Sprite("LevelTransitor")->color.a, black);
  EXPECT_FALSE(SchoolGame::Hero()->controllable);
  EXPECT_FALSE(SchoolGame::Sprite("Player")->visible);
}

TEST_F(Register, EveryWalkingBeatHasItsNodeAndTheSceneEnds) {
  ASSERT_TRUE(PlayScene()) << "stuck at beat " << Scene()->step;
  // 15 is the beat a completed scene stops at; a scene broken off earlier would show a lower
  // number.
  EXPECT_EQ(Scene()->step, 15);
  // 200 units above the 440 it had during the scene, so the bar has been taken out again.
  EXPECT_FLOAT_EQ(SchoolGame::At("CinematicBorder_1").y, 640.0f);
  EXPECT_TRUE(SchoolGame::Sprite("Player")->visible);
  EXPECT_FALSE(SchoolGame::Sprite("Teacher")->visible) << "she left through the door";
  EXPECT_TRUE(SchoolGame::Sprite("NPC1")->visible);
  // The scene's own walkers give way to the room's regular figures: Npc_cinem_0 is hidden while
  // NPC1 is visible.
  EXPECT_FALSE(SchoolGame::Sprite("Npc_cinem_0")->visible);
  // "Dialogue Trigger_0" came to the hero and starts "A".
  game.Steps(2);
  EXPECT_FLOAT_EQ(SchoolGame::At("Dialogue Trigger_0").x, 69.4f);
  EXPECT_TRUE(SchoolGame::TextShowing());
  EXPECT_EQ(SchoolGame::CurrentText(), SchoolGame::Box()->lineTable["A 0"]);
}

TEST_F(Register, XHeldAtTheTeachersRequestOpensTheDoor) {
  // The condition also plays: it taps X through the pages while it is polled. The guard on beats
  // below 9 keeps those taps from answering the teacher's request, which this test wants to do
  // itself.
  ASSERT_TRUE(game.StepUntil([&] {
    if (SchoolGame::TextShowing() && Scene()->step < 9) game.Tap(keys::kKeyX, 3, 6);
    return Scene()->step == 9;
  }, 3000));
  // A third of a second without X: the beat must not move on by itself.
  game.Steps(20);
  EXPECT_EQ(Scene()->step, 9) << "she waits for the door";
  EXPECT_FALSE(SchoolGame::Sprite("Front Door")->play);
  game.Down(keys::kKeyX);
  // Three held steps are enough to start the door's animation and to go on to beat 10.
  game.Steps(3);
  EXPECT_TRUE(SchoolGame::Sprite("Front Door")->play);
  EXPECT_EQ(Scene()->step, 10);
  game.Up(keys::kKeyX);
}

TEST_F(Register, ABoxClosedMidSceneLeavesTheHeroFrozen) {
  ASSERT_TRUE(game.StepUntil([] { return SchoolGame::TextShowing(); }, 1000));
  // Closing a text box normally frees the hero. Here the scene is still running, so he must stay
  // frozen even though no box is open.
  game.ReadAll();
  ASSERT_TRUE(Scene()->running);
  EXPECT_FALSE(SchoolGame::TextShowing());
  game.Steps(5);
  EXPECT_FALSE(SchoolGame::Hero()->controllable) << "the scene gives control back, not the box";
}

TEST_F(Register, FOneFromTheBedroomPlaysTheSameScene) {
  // SetUp has already started ClassRoom; this second start replaces it, so the scene below comes
  // from the F1 jump alone.
  game.Start("Home_Room");
  game.Steps(30);
  game.Tap(keys::kF1, 3, 3);
  ASSERT_EQ(SchoolGame::Level(), "ClassRoom");
  ASSERT_TRUE(game.StepUntil([] { return Scene()->running; }, 10));
  EXPECT_TRUE(PlayScene());
}

// ---- The dream wake-up -------------------------------------------------------------------

TEST(WakeUp, TheFlashThenAThenTheHandBackWithNoPreviousLevel) {
  SchoolGame game;
  game.Start("ClassRoom_somnel");
  Cutscene* wake = SchoolGame::Script<Cutscene>("Classroom_trigger");
  EXPECT_FLOAT_EQ(SchoolGame::At("Classroom_trigger").x, 69.4f) << "the trigger keeps its own x";
  // From here the order is fixed: the flash with the hero frozen, then the text, then the end once
  // the text is read. The fatal waits stop the test at the first stage that doesn't come.
  ASSERT_TRUE(game.StepUntil([&] { return wake->started; }, 10));
  EXPECT_TRUE(SchoolGame::Sprite("Flash")->visible);
  EXPECT_FALSE(SchoolGame::Hero()->controllable);
  ASSERT_TRUE(game.StepUntil([] { return SchoolGame::TextShowing(); }, 200));
  EXPECT_EQ(SchoolGame::CurrentText(), SchoolGame::Box()->lineTable["A 0"]);
  game.ReadAll();
  ASSERT_TRUE(game.StepUntil([&] { return wake->done; }, 600));
  // Two more steps after done, so that the flash can be hidden and control given back before the
  // checks.
  game.Steps(2);
  EXPECT_FALSE(SchoolGame::Sprite("Flash")->visible);
  EXPECT_TRUE(SchoolGame::Hero()->controllable);
}

// ---- The comic ----------------------------------------------------------------------------

TEST(Comic, StepsOneToNineThenTheCloneIsAllowed) {
  SchoolGame game;
  game.Start("School_Floor_2");
  Cutscene* comic = SchoolGame::Script<Cutscene>("Comic_trigger");
  std::vector<int> seen;
  ASSERT_TRUE(game.StepUntil([&] {
    // Notes the comic's step whenever it differs from the last one noted. The empty test comes
    // first because back() on an empty vector is undefined. The note is made before finished is
    // returned, so the closing 9 is in the list.
    if (comic->started && (seen.empty() || seen.back() != comic->comicStep)) seen.push_back(comic->comicStep);
    return comic->finished;
  }, 2000));
  // Comparing the whole list rules out skipped, repeated and swapped steps at once.
  EXPECT_EQ(seen, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9}));
  game.Steps(2);
  EXPECT_TRUE(SchoolGame::Hero()->cloneAllowed);
  EXPECT_TRUE(SchoolGame::Hero()->controllable);
  EXPECT_TRUE(SchoolGame::Sprite("Player")->visible);
  EXPECT_FALSE(SchoolGame::Sprite("BGcomic")->visible);
  for (const char* panel : {"panel0", "panel1", "panel2", "panel3", "panel4", "block", "block1"})
    EXPECT_FALSE(SchoolGame::Sprite(panel)->visible) << panel;
}

TEST(Comic, EscapeAtAnyStepEndsItWithTheCloneAllowed) {
  // Step 9 is where the comic ends, so 1 to 8 are the steps Escape can cut short. Each needs a new
  // game, because a finished comic can't be interrupted again.
  for (int at = 1; at <= 8; ++at) {
    SCOPED_TRACE("Escape at step " + std::to_string(at));
    SchoolGame game;
    game.Start("School_Floor_2");
    Cutscene* comic = SchoolGame::Script<Cutscene>("Comic_trigger");
    ASSERT_TRUE(game.StepUntil([&] { return comic->started && comic->comicStep == at; }, 2000));
    game.Tap(keys::kEscape, 3, 3);
    EXPECT_EQ(SchoolGame::Level(), "School_Floor_2") << "no pause on the same release";
    EXPECT_TRUE(comic->finished);
    // Escape jumps straight to the closing step, leaving the same state as a comic watched to its
    // end.
    EXPECT_EQ(comic->comicStep, 9);
    EXPECT_TRUE(SchoolGame::Hero()->cloneAllowed);
    EXPECT_TRUE(SchoolGame::Hero()->controllable);
  }
}

// ---- The record chain through the real levels ------------------------------------------

TEST(RecordChain, FromTheFlowerPotToLocker306AndBackToTheLock) {
  SchoolGame game;
  // Fetched anew on each use: every level has a School_Data object of its own, so the test asks
  // the current one whether the progress was carried over.
  auto record = [] { return SchoolGame::Script<School_Data>("School_Data"); };
  // The two steps before the tap let the game notice that the hero stands in the area; X would
  // otherwise find nothing to inspect.
  auto inspect = [&](const std::string& area) {
    SchoolGame::StandOn("Player", area);
    game.Steps(2);
    game.Tap(keys::kKeyX, 3, 3);
  };
  // Upstairs first: the locker before the key changes nothing.
  game.Start("School_Floor_2");
  game.Steps(3);
  game.Tap(keys::kEscape, 3, 3);
  game.ReadAll();
  inspect("306_Interaction");
  EXPECT_EQ(SchoolGame::CurrentText(), "306");
  EXPECT_FALSE(SchoolGame::Script<Locker_Key>("306_Event")->opened);
  EXPECT_EQ(record()->clueStage, 0);
  game.ReadAll();
  // The key gives clue stage 1 and dialogue "Key".
  game.GoTo("VentRoom");
  // The floors are joined through the vent room, the one level with exits to both, so each change
  // of floor takes two moves.
  game.GoTo("School_Floor_1");
  game.Steps(3);
  game.ReadAll();
  inspect("Flower_Interaction");
  EXPECT_TRUE(record()->itemTaken);
  // Stage 1 is what makes the locker open later; the earlier visit at stage 0 without the key
  // showed just its number.
  EXPECT_EQ(record()->clueStage, 1);
  EXPECT_EQ(SchoolGame::CurrentText(), SchoolGame::Box()->lineTable["Key 0"]);
  game.ReadAll();
  // The locker then gives clue stage 2 and the note.
  game.GoTo("VentRoom");
  game.GoTo("School_Floor_2");
  game.Steps(10);
  game.ReadAll();
  EXPECT_TRUE(record()->itemTaken) << "carried up";
  inspect("306_Interaction");
  EXPECT_TRUE(SchoolGame::Script<Locker_Key>("306_Event")->opened);
  EXPECT_EQ(record()->clueStage, 2);
  EXPECT_EQ(SchoolGame::CurrentText(), SchoolGame::Box()->lineTable["306 open"]);
  game.ReadAll();
  // The second inspection must neither repeat the note nor open the locker again.
  inspect("306_Interaction");
  EXPECT_EQ(SchoolGame::CurrentText(), Locker_Key::kEmptyLine) << "empty from now on";
  game.ReadAll();
  // Back downstairs the lock's hints follow clue stage 2: the eighth failure brings "Hint 12".
  game.GoTo("VentRoom");
  game.GoTo("School_Floor_1");
  game.Steps(3);
  EXPECT_EQ(record()->clueStage, 2);
  // Switch0 alone is never the full answer, so each round is one failure. The first seven must
  // pass without a text, which pins the hint to the eighth.
  for (int n = 1; n <= 8; ++n) {
    SchoolGame::StandOn("Player", "Switch0");
    game.Steps(60);
    if (n < 8) {
      EXPECT_FALSE(SchoolGame::TextShowing()) << n;
    }
    SchoolGame::MoveTo("Player", -450.0f, -40.0f);
    game.Steps(3);
  }
  EXPECT_EQ(SchoolGame::CurrentText(), SchoolGame::Box()->lineTable["Hint 12"]);
  // The lock counts failures per clue stage: the record is at stage 2, so all eight are in slot 2.
  EXPECT_EQ(SchoolGame::Script<Door>("FinalRoom Door")->failures[2], 8);
}

}  // namespace
