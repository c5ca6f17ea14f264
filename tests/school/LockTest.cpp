// The final room's three-stage lock on the game's "School_Floor_1": the hero and the clone
// stepping on and off its five switches, against the stage, the bulbs, the failure
// counters, the hint shown and the door.
#include <gtest/gtest.h>

#include <array>
#include <map>
#include <string>
#include <vector>

#include "physics/RigidBody.h"
#include "scripts/player/switches/Door.h"
#include "scripts/player/switches/Switch.h"
#include "scripts/rooms/school/School_Data.h"
#include "tests/school/SchoolGame.h"

namespace {

using school::SchoolGame;

// A wait of 60 lets a press finish. The 20 steps used for stepping off early end in the middle of
// it, and a wait of 5 merely sets a body down, its press finishing during the next move's wait.
constexpr int kPress = 60;  // steps: the press animation (0.8 s) and a little
constexpr const char* kHero = "Player";
constexpr const char* kClone = "Player_Clone";

// One move: who goes onto which switch (-1: off, to a free spot of his own), then the
// steps waited.
struct Move {
  const char* who;
  int on;
  int wait;
};

// The fields after the moves are the state expected once the last move's wait is over.
struct LockCase {
  const char* name;
  bool clone;  // the clone is spawned first
  std::vector<Move> moves;
  int stage;
  bool opened;
  std::array<bool, 3> lit;  // bulb pairs
  int failures;             // clue stage 0's counter
};

class Lock : public ::testing::Test {
 protected:
  // Tests that run through a table call this again for each case, so Start has to replace the game
  // already running; otherwise the stage and the counters would carry over.
  void SetUp() override {
    game.Start("School_Floor_1");
    game.Steps(5);
  }
  static Door* TheLock() { return SchoolGame::Script<Door>("FinalRoom Door"); }
  static bool Lit(int pair) {
    // A pair counts as lit when both of its bulbs show cell 1; one bulb alone does not count.
    return SchoolGame::Sprite("Bulb Left " + std::to_string(pair))->currentFrame == 1 &&
           SchoolGame::Sprite("Bulb Right " + std::to_string(pair))->currentFrame == 1;
  }
  void Do(const Move& move) {
    if (move.on < 0) {
      const bool hero = std::string(move.who) == kHero;
      // The free spots lie far apart, so the hero and the clone do not meet when both step off.
      SchoolGame::MoveTo(move.who, hero ? -450.0f : 450.0f, -40.0f);
    } else {
      SchoolGame::StandOn(move.who, "Switch" + std::to_string(move.on));
    }
    game.Steps(move.wait);
  }
  // One failure on a switch outside stage 0: on, pressed, reset, off again.
  void FailOnce() {
    // Stage 0 is solved by switches 2 and 4, so a finished press on 0 is a failure. Stepping off
    // afterwards makes the next call a new press.
    Do({kHero, 0, kPress});
    Do({kHero, -1, 3});
  }
  SchoolGame game;
};

TEST_F(Lock, SequencesAgainstStageBulbsCountersAndDoor) {
  // Stage 0 takes switches 2 and 4 together, stage 1 takes 1, and stage 2 takes 0 and 3; the stage
  // stays at 2 once the door is open. Leaving a switch after its stage is solved costs nothing, so
  // in the second case the one failure comes from pressing 3 in stage 1, which throws the lock
  // back to stage 0. In the last case the hero still holds the switch down when the clone leaves.
  const LockCase cases[] = {
      {"2 alone, then off", false, {{kHero, 2, kPress}, {kHero, -1, 3}}, 0, false, {false, false, false}, 1},
      {"2 and 4, both released, then 3",
       true,
       {{kHero, 2, 5}, {kClone, 4, kPress}, {kHero, -1, 3}, {kClone, -1, 3}, {kHero, 3, kPress}},
       0,
       false,
       {false, false, false},
       1},
      {"the full solution with the hero and the clone",
       true,
       {{kHero, 2, 5}, {kClone, 4, kPress}, {kHero, 1, kPress}, {kHero, 0, 5}, {kClone, 3, kPress}},
       2,
       true,
       {true, true, true},
       0},
      {"leaving a switch early", false, {{kHero, 2, 20}, {kHero, -1, 3}}, 0, false, {false, false, false}, 1},
      {"two bodies on one switch, one leaves",
       true,
       {{kHero, 2, 5}, {kClone, 2, kPress}, {kClone, -1, 10}},
       0,
       false,
       {false, false, false},
       0},
  };
  for (const LockCase& c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    if (c.clone) {
      game.SpawnClone();
      // The clone is sent to its free spot before the moves begin, so it does not share the hero's
      // place.
      Do({kClone, -1, 3});
    }
    for (const Move& move : c.moves) Do(move);
    Door* lock = TheLock();
    EXPECT_EQ(lock->stage, c.stage);
    EXPECT_EQ(lock->opened, c.opened);
    for (int pair = 0; pair < 3; ++pair) EXPECT_EQ(Lit(pair), c.lit[pair]) << "pair " << pair;
    EXPECT_EQ(lock->failures[0], c.failures);
    EXPECT_EQ(SchoolGame::Object("FinalRoom Door")->GetComponent<RigidBody>()->ghost, c.opened);
  }
}

TEST_F(Lock, AnEarlyStepOffRaisesTheSwitchAndCountsOnlyOnce) {
  Do({kHero, 2, 20});
  Switch* plate = SchoolGame::Script<Switch>("Switch2");
  EXPECT_TRUE(plate->pressed);
  // After 20 steps the plate is down but its press is unfinished, which is the moment this test
  // needs: leaving now must both raise the plate and count one failure.
  EXPECT_FALSE(plate->consumed);
  Do({kHero, -1, 3});
  EXPECT_FALSE(plate->pressed);
  EXPECT_EQ(SchoolGame::Sprite("Switch2")->GetName(), "SwiUp");
  EXPECT_EQ(TheLock()->failures[0], 1);
}

TEST_F(Lock, EachClueStageHasItsOwnCounterAndHints) {
  struct HintCase {
    int clueStage;
    int failures;
    std::map<int, std::string> hints;  // failure number -> hint shown by it
  };
  // Each run goes one failure past its last hint (4 after 3, 6 after 5, 16 after 15), so a hint
  // repeated straight afterwards would turn up in the map and fail the comparison.
  const HintCase cases[] = {
      {0, 4, {{3, "Hint 1"}}},
      {1, 6, {{2, "Hint 3"}, {5, "Hint 4"}}},
      {2, 16, {{8, "Hint 12"}, {11, "Hint 16"}, {15, "Hint 20"}}},
  };
  for (const HintCase& c : cases) {
    SCOPED_TRACE("clue stage " + std::to_string(c.clueStage));
    SetUp();
    SchoolGame::Script<School_Data>("School_Data")->clueStage = c.clueStage;
    std::map<int, std::string> shown;
    for (int n = 1; n <= c.failures; ++n) {
      FailOnce();
      if (SchoolGame::TextShowing()) {
        shown[n] = SchoolGame::CurrentText();
        // The hint holds the hero until X.
        EXPECT_FALSE(SchoolGame::Hero()->controllable);
        // The text has to be read to its end before the next round, since the hero cannot be
        // controlled while it shows.
        game.ReadAll();
        EXPECT_TRUE(SchoolGame::Hero()->controllable);
      }
    }
    std::map<int, std::string> expected;
    // The box reports the text shown and not its key, so the expected keys are turned into texts
    // through the box's own table.
    for (const auto& [n, key] : c.hints) expected[n] = SchoolGame::Box()->lineTable[key];
    EXPECT_EQ(shown, expected);
    for (int counter = 0; counter < 3; ++counter)
      EXPECT_EQ(TheLock()->failures[counter], counter == c.clueStage ? c.failures : 0);
  }
}

TEST_F(Lock, TheCloneTimingOutOnASwitchOfTheStageResetsTheLock) {
  game.SpawnClone();
  Do({kClone, 2, kPress});
  ASSERT_TRUE(TheLock()->stages[0][2]);
  // Nobody steps off here: the clone's countdown runs out while it stands on the switch, and its
  // disappearance has to count as leaving.
  ASSERT_TRUE(game.StepUntil([] { return !SchoolGame::Hero()->cloneActive; }, 1000));
  game.Steps(3);
  EXPECT_FALSE(TheLock()->stages[0][2]);
  EXPECT_EQ(TheLock()->failures[0], 1);
}

TEST_F(Lock, TheCloneAppearingOnTheHeroKeepsHimOnHisSwitch) {
  Do({kHero, 2, kPress});
  ASSERT_TRUE(TheLock()->stages[0][2]);
  game.SpawnClone();
  game.Steps(10);
  EXPECT_TRUE(TheLock()->stages[0][2]) << "the shrunk feet box stays on the switch";
  EXPECT_EQ(TheLock()->failures[0], 0);
  // The clone appears where the hero stands and is counted as a second occupant.
  EXPECT_EQ(SchoolGame::Script<Switch>("Switch2")->occupants, 2);
}

}  // namespace
