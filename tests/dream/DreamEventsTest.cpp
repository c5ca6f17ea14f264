// The last dream's events on the game's own levels, each over a record set by hand: the two
// laptops, the electrical box, the teacher's desk and the cage.
#include <gtest/gtest.h>

#include <string>

#include "graphics/Emitter.h"
#include "physics/RigidBody.h"
#include "scripts/narrative/CinematicEvent.h"
#include "scripts/rooms/dream/ElectricalBox_Event.h"
#include "scripts/rooms/dream/Laptop_Event.h"
#include "scripts/rooms/dream/Teacher_Desk.h"
#include "scripts/rooms/dream/Unlock_Cage.h"
#include "scripts/rooms/school/School_Data.h"
#include "tests/school/SchoolGame.h"

namespace {

using school::SchoolGame;

// The record is looked up by name at each use, so no pointer is kept from one level to the next.
// Set checks it for null before writing.
School_Data* Record() { return SchoolGame::Script<School_Data>("School_Data_After"); }
CinematicEvent* Scene() { return SchoolGame::Script<CinematicEvent>("CinematicTrigger"); }

// Runs the level's scene from its start to its end as a reader tapping X; true once it
// has given control back.
// (The dark classroom's scene re-arms at its end, so "ended" is "was running, is not".)
bool PlayOut(SchoolGame& game, int limit = 4000) {
  // Remembers whether the scene has been seen running, either already at the call or during the
  // loop. Without it, a scene that has not begun yet would look like one that has ended.
  bool started = Scene()->running;
  // The limit counts passes, not logic steps, since a pass may be a whole tap of X. Running out of
  // passes gives false, as does a scene that ends without returning control.
  for (int i = 0; i < limit; ++i) {
    started = started || Scene()->running;
    if (started && !Scene()->running) return SchoolGame::Hero()->controllable;
    if (SchoolGame::TextShowing())
      game.Tap(keys::kKeyX, 3, 6);
    else
      game.Steps(1);
  }
  return false;
}

// The cases fill this by position, so the order matters: {true, true, true, false, true} means
// breaker tried, dark classroom seen, laptop 1 out, laptop 2 still in, key taken.
struct Flags {
  bool breaker, dark, laptop1, laptop2, key;
};

// Writes all five fields, so nothing the level or its scene left in them carries into the case. It
// therefore has to come after the level has started and any scene has been played out.
void Set(const Flags& f) {
  School_Data* record = Record();
  ASSERT_NE(record, nullptr);
  record->breakerTried = f.breaker;
  record->darkClassroomSeen = f.dark;
  record->laptop1Unplugged = f.laptop1;
  record->laptop2Unplugged = f.laptop2;
  record->itemTaken = f.key;
}

// ---- The laptops ----------------------------------------------------------------------

struct LaptopCase {
  const char* level;
  Flags flags;
  const char* said;       // the start of the line shown
  bool unpluggedAfter;    // this floor's flag after the try
  bool sparksShown;
};

class Laptops : public ::testing::TestWithParam<LaptopCase> {};

TEST_P(Laptops, SayTheirLineAndUnplugOnlyWhenTheHeroKnowsWhy) {
  const LaptopCase& c = GetParam();
  SchoolGame game;
  game.Start(c.level);
  game.Steps(2);
  Set(c.flags);
  // Both floors share this test, and the level name decides which of the two laptop flags is the
  // floor's own.
  const bool firstFloor = std::string(c.level) == "School_Floor_1_After";
  SchoolGame::Script<Laptop_Event>("Laptop_Event")->RunEvent();
  game.Steps(2);
  EXPECT_EQ(SchoolGame::CurrentText().rfind(c.said, 0), 0u) << SchoolGame::CurrentText();
  EXPECT_EQ(firstFloor ? Record()->laptop1Unplugged : Record()->laptop2Unplugged, c.unpluggedAfter);
  // The other floor's flag must keep the value the case gave it, so unplugging one laptop never
  // counts for both.
  EXPECT_EQ(firstFloor ? Record()->laptop2Unplugged : Record()->laptop1Unplugged,
            firstFloor ? c.flags.laptop2 : c.flags.laptop1);
  EXPECT_EQ(SchoolGame::Sprite("Spark0")->visible, c.sparksShown);
  // The sprite is checked only when this very try pulled the plug. In the cases that start
  // unplugged, the flag was set by hand and no try changed the picture.
  if (c.unpluggedAfter && !(firstFloor ? c.flags.laptop1 : c.flags.laptop2)) {
    EXPECT_EQ(SchoolGame::Sprite("Laptop_Event")->name, "LaptopPlug");
  }
  game.ReadAll();
  EXPECT_TRUE(SchoolGame::Hero()->controllable);
}

// The cases come in pairs, one for each floor: unplugged now, refused because the breaker was not
// tried, and already unplugged. Only the breaker flag differs between the first two pairs.
INSTANTIATE_TEST_SUITE_P(
    Cases, Laptops,
    ::testing::Values(
        LaptopCase{"School_Floor_1_After", {true, true, false, false, false}, "This laptop", true, false},
        LaptopCase{"School_Floor_2_After", {true, true, false, false, false}, "This laptop", true, false},
        LaptopCase{"School_Floor_1_After", {false, true, false, false, false}, "A laptop", false, true},
        LaptopCase{"School_Floor_2_After", {false, true, false, false, false}, "A laptop", false, true},
        LaptopCase{"School_Floor_1_After", {true, true, true, false, false}, Laptop_Event::kAlreadyUnplugged, true, true},
        LaptopCase{"School_Floor_2_After", {true, true, false, true, false}, Laptop_Event::kAlreadyUnplugged, true, true}));

// ---- The electrical box ---------------------------------------------------------------

TEST(ElectricalBox, BeforeLaptopOneTheBreakerSnapsBackAThirdOfASecondLaterInLogicSteps) {
  SchoolGame game;
  game.Start("School_Basement_somnel");
  game.Steps(2);
  Set({false, false, false, false, false});
  auto* box = SchoolGame::Script<ElectricalBox_Event>("ElectricalBox_Event");
  EXPECT_EQ(SchoolGame::Sprite("ElectricalBox_Event")->name, "BreakerOff");
  box->RunEvent();
  EXPECT_TRUE(Record()->breakerTried);
  EXPECT_EQ(SchoolGame::CurrentText(), ElectricalBox_Event::kSnapsBack);
  EXPECT_TRUE(box->animating);
  // After 17 steps the picture must be unchanged and after 19 it must have switched, so the change
  // falls on step 18 or 19. At 60 steps a second that is 0.30 to 0.32 s.
  game.Steps(17);
  EXPECT_EQ(SchoolGame::Sprite("ElectricalBox_Event")->name, "BreakerOff");
  game.Steps(2);
  EXPECT_FALSE(box->animating);
  EXPECT_EQ(SchoolGame::Sprite("ElectricalBox_Event")->name, "breaker");
  game.ReadAll();
  // Every try fails the same way until laptop 1 is out.
  box->RunEvent();
  // The first try has already set breakerTried, so getting the same line again shows that having
  // tried is not enough to make the breaker hold.
  EXPECT_EQ(SchoolGame::CurrentText(), ElectricalBox_Event::kSnapsBack);
}

TEST(ElectricalBox, AfterLaptopOneTheBreakerHolds) {
  SchoolGame game;
  game.Start("School_Basement_somnel");
  game.Steps(2);
  Set({true, true, true, false, false});
  auto* box = SchoolGame::Script<ElectricalBox_Event>("ElectricalBox_Event");
  box->RunEvent();
  EXPECT_EQ(SchoolGame::CurrentText(), ElectricalBox_Event::kHolds);
  EXPECT_FALSE(box->animating);
}

// ---- The teacher's desk ---------------------------------------------------------------

struct DeskCase {
  Flags flags;
  bool givesKey;
};

class Desk : public ::testing::TestWithParam<DeskCase> {};

TEST_P(Desk, GivesTheCageKeyOnceTheBreakerWasTriedAndLaptopOneIsOut) {
  const DeskCase& c = GetParam();
  SchoolGame game;
  game.Start("ClassRoom_somnel_After");
  // The classroom opens with a scene, which has to end before the desk is tried: the hero needs
  // control back, and Set must have the last word on the record.
  ASSERT_TRUE(PlayOut(game));
  Set(c.flags);
  ASSERT_TRUE(SchoolGame::Hero()->controllable);
  SchoolGame::Script<Teacher_Desk>("Teacher_Desk_Event")->RunEvent();
  game.Steps(2);
  if (c.givesKey) {
    EXPECT_EQ(SchoolGame::CurrentText(), Teacher_Desk::kKeyFound);
    EXPECT_TRUE(Record()->itemTaken);
    EXPECT_EQ(Record()->clueStage, 0);
    EXPECT_EQ(SchoolGame::Object("Teacher_Desk_Event")->FindComponent<Emitter>()->rate, 0.0f);
    EXPECT_EQ(SchoolGame::Sprite("Clue")->name, "cage_key");
  } else {
    // A refusal is silent. In the last case the key was already taken, so itemTaken is expected to
    // stay true, and false in the others.
    EXPECT_FALSE(SchoolGame::TextShowing());
    EXPECT_EQ(Record()->itemTaken, c.flags.key);
  }
  game.ReadAll();
  game.Steps(5);
  EXPECT_TRUE(SchoolGame::Hero()->controllable);
}

// The first two cases show that laptop 2 makes no difference. The next two each lack one of the
// needed conditions, and the last has the key already, so the desk gives nothing twice.
INSTANTIATE_TEST_SUITE_P(Cases, Desk,
                         ::testing::Values(DeskCase{{true, true, true, false, false}, true},
                                           DeskCase{{true, true, true, true, false}, true},
                                           DeskCase{{true, true, false, false, false}, false},
                                           DeskCase{{false, true, true, false, false}, false},
                                           DeskCase{{true, true, true, true, true}, false}));

// ---- The cage -------------------------------------------------------------------------

class Cage : public ::testing::Test {
 protected:
  void SetUp() override {
    game.Start("Courtyard_After");
    // Both tests look at whether a scene is running after the cage is tried, so the first one must
    // be over. If this fails, the test body is not run.
    ASSERT_TRUE(PlayOut(game));  // the first scene, read through
  }
  SchoolGame game;
};

TEST_F(Cage, WithoutTheKeyTheFriendSendsTheHeroToClassTwoA) {
  Set({true, true, true, false, false});
  SchoolGame::Script<Unlock_Cage>("Fountain_Event")->RunEvent();
  game.Steps(2);
  EXPECT_EQ(SchoolGame::CurrentText(), Unlock_Cage::kGoToClass);
  EXPECT_EQ(SchoolGame::Sprite("Fountain_Event")->name, "Cage");
  EXPECT_FALSE(Scene()->running);
}

TEST_F(Cage, WithTheKeyItOpensAndTheSecondSceneStartsFromStepZero) {
  Set({true, true, true, false, true});
  SchoolGame::Script<Unlock_Cage>("Fountain_Event")->RunEvent();
  // No step is taken between the event and these checks, so the cage and the scene must have
  // changed by the time RunEvent returns. After a step, the scene might have moved past step zero.
  EXPECT_EQ(SchoolGame::Sprite("Fountain_Event")->name, "CageWOLock");
  EXPECT_FALSE(SchoolGame::Object("Fountain_Event")->FindComponent<RigidBody>()->active);
  EXPECT_FALSE(SchoolGame::Object("Fountain_Event")->FindComponent<BoxCollider>()->active);
  EXPECT_TRUE(Scene()->running);
  EXPECT_TRUE(Scene()->secondScene);
  EXPECT_EQ(Scene()->step, 0);
  EXPECT_FALSE(SchoolGame::Sprite("Clue")->visible);
  EXPECT_FALSE(SchoolGame::Hero()->controllable);
  // Read through; the scene gives control back and the stairs are open.
  EXPECT_TRUE(PlayOut(game));
  // Stairs_ and Stairs are two objects: the body is checked on one and the collider on the other.
  EXPECT_FALSE(SchoolGame::Object("Stairs_")->FindComponent<RigidBody>()->active);
  EXPECT_FALSE(SchoolGame::Object("Stairs")->FindComponent<BoxCollider>()->active);
}

}  // namespace
