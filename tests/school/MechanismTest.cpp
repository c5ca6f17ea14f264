// The school's other mechanisms on the game's own levels: the corridor door held by the
// hero and his clone, the dream classroom's cupboard, the vent room's grille, depth rule
// and glass door (and the basement's variant of them).
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "physics/RigidBody.h"
#include "scripts/narrative/Cutscene.h"
#include "scripts/player/switches/Classroom_MoveShelf.h"
#include "scripts/player/switches/CorridorManager.h"
#include "scripts/player/switches/Switch.h"
#include "scripts/player/switches/VentManager.h"
#include "scripts/player/switches/VentSwitch.h"
#include "tests/school/SchoolGame.h"

namespace {

using school::SchoolGame;

// Steps a character is kept on a corridor switch so that its press can finish. The cupboard's
// hint, due at 0.5 s, is absent after 29 steps and present after 32, so 60 steps are about one
// second.
constexpr int kPress = 60;

// Reads the body's ghost flag, which the tests take as "the way is open". Both lookups are
// dereferenced unchecked, so the name must belong to an object of the running level that has a
// RigidBody.
bool Ghost(const std::string& name) { return SchoolGame::Object(name)->GetComponent<RigidBody>()->ghost; }
// Alpha runs from 0 to 255 here, not from 0 to 1: the vent tests compare an undimmed sprite with
// 255.
float Alpha(const std::string& name) { return SchoolGame::Sprite(name)->color.a; }
bool Shown(const std::string& name) { return SchoolGame::Sprite(name)->visible; }

// ---- The corridor ----------------------------------------------------------------------

class Corridor : public ::testing::Test {
 protected:
  // The checks are fatal on purpose: when SetUp fails an ASSERT, gtest skips the test body, so no
  // corridor test runs with the comic still on or the clone forbidden.
  void SetUp() override {
    game.Start("School_Floor_2");
    game.Steps(5);
    // Escape skips the comic; the clone is allowed from then on.
    game.Tap(keys::kEscape, 3, 3);
    // Still being in the corridor shows that the Escape which ended the comic did not lead to
    // another level as well.
    ASSERT_EQ(SchoolGame::Level(), "School_Floor_2");
    ASSERT_TRUE(SchoolGame::Hero()->cloneAllowed);
    ASSERT_TRUE(SchoolGame::Script<Cutscene>("Comic_trigger")->finished);
  }
  SchoolGame game;
};

// The clone has to be spawned before StandOn can place it. Both characters then stay put through
// the same 60 steps, so the two presses overlap, which is what the lock asks for.
TEST_F(Corridor, HeldTogetherTheDoorVanishesAndItsRemarkMovesAway) {
  game.SpawnClone();
  SchoolGame::StandOn("Player", "Switch0");
  SchoolGame::StandOn("Player_Clone", "Switch1");
  game.Steps(kPress);
  EXPECT_TRUE(SchoolGame::Script<CorridorManager>("Door")->opened);
  // Sprite and body are checked separately: a transparent door with a solid body would be an
  // invisible wall, and a ghost body with a visible sprite would look shut.
  EXPECT_EQ(Alpha("Door"), 0.0f);
  EXPECT_TRUE(Ghost("Door"));
  EXPECT_FLOAT_EQ(SchoolGame::At("Front Door").y, 697.5f);
}

// Odd rounds use Switch0 and even rounds Switch1, so the order is 0, 1, 0, 1 and the two are never
// held together. No text may show during any of the four holds, the fourth included, so the hint
// has to come after the hero steps off.
TEST_F(Corridor, HeldOneAtATimeTheFourthFailureBringsTheHint) {
  auto* lock = SchoolGame::Script<CorridorManager>("Door");
  for (int n = 1; n <= 4; ++n) {
    SchoolGame::StandOn("Player", n % 2 ? "Switch0" : "Switch1");
    game.Steps(kPress);
    EXPECT_FALSE(SchoolGame::TextShowing()) << n;
    // Leaving the switch ends the attempt. The counter is read after this move and must equal the
    // round number, so one lone hold adds exactly one failure.
    SchoolGame::MoveTo("Player", 0.0f, -100.0f);
    game.Steps(3);
    EXPECT_EQ(lock->failures[0], n);
  }
  EXPECT_EQ(SchoolGame::CurrentText(), SchoolGame::Box()->lineTable["Hint 1"]);
  EXPECT_FALSE(lock->opened);
}

// ---- The cupboard -----------------------------------------------------------------------

class Cupboard : public ::testing::Test {
 protected:
  // The wake-up scene owns the hero at first: it opens a text, and control comes back some time
  // after that text is read. The tests need a free hero, hence the 80 further steps and the fatal
  // check.
  void SetUp() override {
    game.Start("ClassRoom_somnel");
    ASSERT_TRUE(game.StepUntil([] { return SchoolGame::TextShowing(); }, 200));
    game.ReadAll();
    game.Steps(80);
    ASSERT_TRUE(SchoolGame::Hero()->controllable);
  }
  SchoolGame game;
};

TEST_F(Cupboard, TheHintAtHalfASecondThenXHeldSlidesTheCupboardAway) {
  // Taken before the cupboard can move, because the slide is measured as a distance from here and
  // not as a final position.
  const float startX = SchoolGame::At("Shelf_Event").x;
  SchoolGame::StandOn("Player", "Switch_classroom");
  // At 60 steps a second the hint is due around step 30. Checking at 29 and again at 32 brackets
  // that moment without depending on the exact step.
  game.Steps(29);
  EXPECT_FALSE(SchoolGame::TextShowing());
  game.Steps(3);
  ASSERT_TRUE(SchoolGame::TextShowing()) << "the hint at 0.5 s";
  EXPECT_EQ(SchoolGame::CurrentText(), SchoolGame::Box()->lineTable["Hint 1"]);
  auto* plate = SchoolGame::Script<Switch>("Switch_classroom");
  EXPECT_TRUE(plate->awaitingX);
  EXPECT_FALSE(SchoolGame::Sprite("Switch_classroom")->play) << "the press stops at the hint";
  // Another half second without X must change nothing: the switch waits for the key, not for time
  // to pass.
  game.Steps(30);
  EXPECT_FALSE(SchoolGame::Script<Classroom_MoveShelf>("Shelf_Event")->moved);
  // X is held for half a second and released before the long wait, so the slide has to finish
  // without the key.
  game.Down(keys::kKeyX);
  game.Steps(30);
  game.Up(keys::kKeyX);
  game.Steps(200);
  EXPECT_TRUE(SchoolGame::Script<Classroom_MoveShelf>("Shelf_Event")->moved);
  // The travel is 259 units, and anything from 253 to 265 passes, so the slide need not stop on an
  // exact value.
  EXPECT_NEAR(SchoolGame::At("Shelf_Event").x - startX, 259.0f, 6.0f);
  EXPECT_TRUE(SchoolGame::Hero()->controllable);
  EXPECT_FLOAT_EQ(SchoolGame::At("Front Door").x, -1428.0f);
}

TEST_F(Cupboard, SteppingOffEarlyRaisesTheSwitch) {
  SchoolGame::StandOn("Player", "Switch_classroom");
  // 15 steps are a quarter of a second, half the time the hint needs, so the hero leaves before
  // the switch starts waiting for X.
  game.Steps(15);
  SchoolGame::MoveTo("Player", -700.0f, -200.0f);
  game.Steps(3);
  auto* plate = SchoolGame::Script<Switch>("Switch_classroom");
  EXPECT_FALSE(plate->pressed);
  EXPECT_EQ(SchoolGame::Sprite("Switch_classroom")->GetName(), "SwiUp");
  EXPECT_FALSE(SchoolGame::Script<Classroom_MoveShelf>("Shelf_Event")->moved);
}

// ---- The vent room ----------------------------------------------------------------------

class Vent : public ::testing::Test {
 protected:
  // A helper called by the tests instead of a SetUp, because the basement test has to write its
  // level file before the game starts and passes another level name.
  void Begin(const std::string& level = "VentRoom") {
    game.Start(level);
    game.Steps(5);
    game.ReadAll();
    game.Steps(3);
  }
  static VentManager* Manager() { return SchoolGame::Script<VentManager>("BG"); }
  // Through the outlet's strip: into it, then out above (behind) or below (in front).
  void Cross(const std::string& who, bool up) {
    // The offset depends on whether a clone is out, not on who crosses: with a clone active, hero
    // and clone both use the shorter one.
    const bool shrunk = SchoolGame::Hero()->cloneActive;
    const float lift = shrunk ? 30.0f : 60.0f;  // feet box below the centre
    // Puts the feet, not the centre, at y 40 inside the strip: the hero alone goes to centre y 100
    // (100 - 60 = 40), a shrunk character to 70 (70 - 30 = 40).
    SchoolGame::MoveTo(who, 600.0f, 40.0f + lift);
    // The game must run while the feet are in the strip. With two moves in a row it would only see
    // the end position and no crossing.
    game.Steps(2);
    SchoolGame::MoveTo(who, 600.0f, up ? 180.0f : -100.0f);
    game.Steps(2);
  }
  SchoolGame game;
};

// The rows are one continuous story, not independent cases: each starts from the state the row
// before left, so they can't be reordered or run alone. In rows two and three nobody moves, yet
// the depth flips, because it follows whoever is controlled.
TEST_F(Vent, MovesThroughTheStripAgainstTheDepthState) {
  struct Case {
    const char* what;
    const char* who;  // nullptr: Space switches control
    bool up;
    bool behind;
    bool heroShown;
    bool cloneShown;
  };
  const Case cases[] = {
      {"the clone climbs up through the outlet", "Player_Clone", true, true, true, true},
      {"control to the hero in front", nullptr, false, false, true, false},
      {"control back to the clone behind", nullptr, false, true, true, true},
      {"the clone comes down again", "Player_Clone", false, false, true, true},
  };
  Begin();
  // Parks the hero in front of the outlet, away from the strip at x 600, so the clone's crossings
  // are the ones that count.
  SchoolGame::MoveTo("Player", 300.0f, -250.0f);
  game.Steps(2);
  game.SpawnClone();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    if (c.who) {
      Cross(c.who, c.up);
    } else {
      game.Tap(keys::kSpace, 3, 2);
      game.Steps(40);  // the camera's glide
    }
    EXPECT_EQ(Manager()->behind, c.behind);
    EXPECT_EQ(Alpha("BG"), c.behind ? VentManager::kDimmed : 255.0f) << "a plain sprite";
    EXPECT_EQ(Alpha("VentRight"), 255.0f) << "exempt";
    EXPECT_EQ(Alpha("LeftVent_Event"), 255.0f) << "exempt";
    EXPECT_EQ(Alpha("Text Manager"), 255.0f) << "interface at z 1000 and more";
    // Pipe and wall are opposites: exactly one of them is shown in either depth state.
    EXPECT_EQ(Shown("VentPipe"), c.behind);
    EXPECT_EQ(Shown("MiddleWall"), !c.behind);
    EXPECT_EQ(Shown("Player"), c.heroShown);
    // The clone is hidden in one row only, when it is behind and control is with the hero in
    // front. The hero stays in front throughout and is visible in all four.
    EXPECT_EQ(Shown("Player_Clone"), c.cloneShown);
  }
}

TEST_F(Vent, TheHeroAloneGoesBehindAndComesBackToTheFront) {
  Begin();
  Cross("Player", true);
  EXPECT_TRUE(Manager()->behind);
  // With no clone out, watching has to be false even while the hero is behind.
  EXPECT_FALSE(Manager()->watching);
  Cross("Player", false);
  EXPECT_FALSE(Manager()->behind);
  EXPECT_EQ(Alpha("BG"), 255.0f);
}

TEST_F(Vent, TheGrilleOpensWithTheFirstHolderAndClosesWithTheLast) {
  Begin();
  SchoolGame::StandOn("Player", "Vent_Switch");
  game.Steps(3);
  EXPECT_TRUE(Ghost("LeftVent_Event"));
  EXPECT_EQ(SchoolGame::Sprite("Vent_Switch")->GetName(), "VentButtonDOWN");
  // The clone is not moved after spawning, yet the count becomes 2: it appears close enough to the
  // hero to stand on the same switch.
  game.SpawnClone();
  game.Steps(3);
  EXPECT_EQ(Manager()->holders, 2);
  SchoolGame::MoveTo("Player", -300.0f, -250.0f);
  game.Steps(3);
  // One holder is left, so the grille must still be open. Closing on the first departure would
  // fail here.
  EXPECT_EQ(Manager()->holders, 1);
  EXPECT_TRUE(Ghost("LeftVent_Event"));
  SchoolGame::MoveTo("Player_Clone", -300.0f, -400.0f);
  game.Steps(3);
  EXPECT_EQ(Manager()->holders, 0);
  EXPECT_FALSE(Ghost("LeftVent_Event"));
  EXPECT_EQ(SchoolGame::Sprite("Vent_Switch")->GetName(), "Mat");
}

TEST_F(Vent, TheDoorSwitchFiresOnceAndItsResetRearmsIt) {
  Begin();
  SchoolGame::StandOn("Player", "Door_Switch");
  game.Steps(3);
  auto* button = SchoolGame::Script<VentSwitch>("Door_Switch");
  EXPECT_TRUE(button->fired);
  EXPECT_TRUE(Ghost("Door_Event"));
  EXPECT_EQ(SchoolGame::Sprite("Door_Switch")->GetName(), "VentButtonDOWNonce");
  // The trigger is parked at x 10000, far outside the room, so the hero can't reach it any more.
  EXPECT_FLOAT_EQ(SchoolGame::At("Door_Trigger").x, 10000.0f);
  // The hero also has to be off the switch before Rearm, so that the later StandOn is a new
  // arrival and not a stay.
  SchoolGame::MoveTo("Player", 300.0f, -250.0f);
  game.Steps(3);
  EXPECT_TRUE(Ghost("Door_Event")) << "open for good";
  button->Rearm();
  EXPECT_FALSE(button->fired);
  EXPECT_FALSE(Ghost("Door_Event"));
  EXPECT_EQ(SchoolGame::Sprite("Door_Switch")->GetName(), "VentButtonOnce");
  SchoolGame::StandOn("Player", "Door_Switch");
  game.Steps(3);
  EXPECT_TRUE(button->fired) << "fires once again";
  EXPECT_TRUE(Ghost("Door_Event"));
}

// The last dream's basement has the same room with two rules of its own: the vent switch
// keeps the pressed picture of a one-time button and the grille never closes again.
TEST_F(Vent, TheBasementKeepsItsGrilleOpen) {
  // The room's content is copied unchanged, so differences from VentRoom seen below come from the
  // level's name alone. The name is also entered in LevelList, and both are written before Begin
  // starts the level.
  game.Tree().AddLevelFile("School_Basement_somnel", game.Tree().Level("VentRoom").toStyledString());
  Json::Value list = game.Tree().Level("LevelList");
  Json::Value row;
  row["Name"] = "School_Basement_somnel";
  list["List"].append(row);
  game.Tree().WriteLevel("LevelList", list);
  Begin("School_Basement_somnel");
  SchoolGame::StandOn("Player", "Vent_Switch");
  game.Steps(3);
  EXPECT_TRUE(Ghost("LeftVent_Event"));
  EXPECT_EQ(SchoolGame::Sprite("Vent_Switch")->GetName(), "VentButtonDOWNonce");
  SchoolGame::MoveTo("Player", -300.0f, -250.0f);
  game.Steps(3);
  // The count does drop to 0, so the grille stays open by the basement's rule and not because a
  // holder was left over.
  EXPECT_EQ(Manager()->holders, 0);
  EXPECT_TRUE(Ghost("LeftVent_Event")) << "never closes here";
  EXPECT_EQ(SchoolGame::Sprite("Vent_Switch")->GetName(), "VentButtonDOWNonce");
}

}  // namespace
