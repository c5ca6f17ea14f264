// The home chapter's scripts in the game's own rooms: the wake-up, the morning routine and
// its counter from room to room, the front door, the clock, the television's two waits at
// any frame rate, the arrival lines, and the hero keeping his pyjamas through any exit.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/Engine.h"
#include "engine/RunOptions.h"
#include "physics/RigidBody.h"
#include "scripts/narrative/Cutscene.h"
#include "scripts/narrative/EventManager.h"
#include "scripts/narrative/TextData.h"
#include "scripts/rooms/home/Home_Somnel.h"
#include "scripts/rooms/home/Room_Clock.h"
#include "scripts/rooms/home/Room_Exit.h"
#include "scripts/rooms/home/TV_event.h"
#include "sound/SoundComponent.h"
#include "tests/home/HomeGame.h"
#include "tests/support/TraceLines.h"

namespace {

using namespace home;

class HomeRooms : public ::testing::Test {
 protected:
  TestRoom room_{std::make_unique<HomeTree>()};
  HomeTree& tree_ = static_cast<HomeTree&>(room_.Tree());
};

TEST_F(HomeRooms, AStartStraightIntoTheBedroomSkipsTheWakeUp) {
  // The first collision pass after a start is skipped, so the touch the scene waits for
  // is never reported before its first step: the hero is simply there.
  TestRoom& game = room_.Start("Home_Room");
  game.Frames(3);
  Cutscene* scene = ScriptOf<Cutscene>("WakeUp_Cutscene");
  ASSERT_NE(scene, nullptr);
  EXPECT_FALSE(scene->started);
  EXPECT_TRUE(scene->done);
  EXPECT_TRUE(Sprite("Player")->visible);
  EXPECT_FALSE(Sprite("wakeupblur")->visible);
  EXPECT_TRUE(Hero()->controllable);
  EXPECT_FALSE(FindTextManager()->active);
}

TEST_F(HomeRooms, FromTheMenuTheWakeUpPlaysAndHandsOverWhenTheBlurEnds) {
  TestRoom& game = room_.Start("Menu");
  game.Frames(2);
  game.GoTo("Home_Room");
  game.Frames(1);  // the room's first physics step reports the touch
  Cutscene* scene = ScriptOf<Cutscene>("WakeUp_Cutscene");
  EXPECT_TRUE(scene->started);
  EXPECT_TRUE(scene->done) << "a second touch cannot start it again";
  EXPECT_FALSE(Sprite("Player")->visible);
  EXPECT_TRUE(Sprite("wakeupblur")->visible && Sprite("wakeupblur")->play);
  EXPECT_TRUE(Sprite("wakeupanimation")->visible && Sprite("wakeupanimation")->play);
  EXPECT_FALSE(Hero()->controllable);
  EXPECT_EQ(FindTextManager()->currentText, Line("A 0"));

  // Dialogue "A" read to its end while the blur still runs: the hero stays hidden and
  // frozen until it has cleared.
  for (int line = 0; line < 3; ++line) {
    game.Frames(20);
    Tap(game, kX);  // completes the line being typed
    Tap(game, kX);  // next line, or the end
  }
  EXPECT_FALSE(FindTextManager()->active);
  ASSERT_TRUE(Sprite("wakeupblur")->play) << "the reading took less than the blur";
  EXPECT_FALSE(Sprite("Player")->visible);
  EXPECT_FALSE(Hero()->controllable);
  game.Frames(130);
  EXPECT_FALSE(Sprite("wakeupblur")->play);
  EXPECT_TRUE(Sprite("Player")->visible);
  EXPECT_FALSE(Sprite("wakeupanimation")->visible);
  EXPECT_TRUE(Hero()->controllable);
}

// One step of the morning, run as its interaction would (the hero is frozen first), and
// what must show and hold afterwards.
struct MorningStep {
  const char* key;     // the event run: key + "_Event"
  const char* line;    // the table key of the line shown
  int progress;        // afterwards
  bool dressed;        // the hero's walk has lost "_sleepwear"
  bool clothesActive;  // "Clothes_Interaction" still switched on
  bool hint;           // "X Button" still shown
};

TEST_F(HomeRooms, TheMorningRoutineHappensOnlyInItsOrder) {
  TestRoom& game = room_.Start("Home_Room");
  game.Frames(2);
  const MorningStep steps[] = {
      {"Clothes", "Clothes", 0, false, true, true},   // wash up first: nothing changes
      {"Sink", "Sink", 1, false, true, false},
      {"Sink", "Sink Done", 1, false, true, false},
      {"Clothes", "After Change", 2, true, false, false},
  };
  EventManager* events = ScriptOf<EventManager>("Event Manager");
  for (const MorningStep& step : steps) {
    SCOPED_TRACE(step.line);
    Hero()->SetControllable(false);
    ASSERT_TRUE(events->TriggerEvent(step.key));
    EXPECT_EQ(FindTextManager()->currentText, Line(step.line));
    EXPECT_EQ(Progress(), step.progress);
    const std::string walk = Sprite("Player")->GetName();
    EXPECT_EQ(walk.find("_sleepwear") == std::string::npos, step.dressed) << walk;
    EXPECT_EQ(FindObject("Clothes_Interaction")->FindComponent<Behaviour>()->active, step.clothesActive);
    EXPECT_EQ(Sprite("X Button")->visible, step.hint);
    FindTextManager()->Close();
    Hero()->SetControllable(true);
  }
  EXPECT_TRUE(Sprite("Sink_Event")->play || Sprite("Sink_Event")->currentFrame > 0) << "the tap ran";
  EXPECT_EQ(Sprite("Clothes_Event")->GetName(), "Home_Room_Sleepwear");
  for (Component* c : FindObject("Clothes_Interaction")->components) EXPECT_FALSE(c->active);
}

// Walking into the front door at a given count. Once open, the door says nothing more,
// whatever count a later entry brings.
struct DoorCase {
  int progressBefore;
  bool lineShown;
  bool ghostAfter;
  int progressAfter;
};

TEST_F(HomeRooms, TheFrontDoorOpensForTheDressedHeroAndThenStaysQuiet) {
  TestRoom& game = room_.Start("Home_Living");
  game.Frames(2);
  const DoorCase cases[] = {
      {0, true, false, 0},
      {1, true, false, 1},
      {2, false, true, 3},
      {3, false, true, 3},  // open: no line
      {2, false, true, 2},  // a count of 2 carried in from the bedroom: still no line
  };
  RigidBody* door = FindObject("Exit Home_Trigger")->GetComponent<RigidBody>();
  for (const DoorCase& c : cases) {
    SCOPED_TRACE(c.progressBefore);
    Home_Data::Find()->progress = c.progressBefore;
    ScriptOf<Room_Exit>("Exit Home_Event")->RunEvent();
    EXPECT_EQ(FindTextManager()->active, c.lineShown);
    if (c.lineShown) {
      EXPECT_EQ(FindTextManager()->currentText, Line("Exit Home"));
    }
    EXPECT_EQ(door->ghost, c.ghostAfter);
    EXPECT_EQ(Progress(), c.progressAfter);
    FindTextManager()->Close();
    Hero()->SetControllable(true);
  }
}

TEST_F(HomeRooms, TheCountFollowsTheHeroFromRoomToRoomAndDressesHim) {
  TestRoom& game = room_.Start("Home_Room");
  game.Frames(2);
  Home_Data::Find()->progress = Home_Data::kDressed;
  game.GoTo("Home_Living");
  EXPECT_EQ(Progress(), 2);
  EXPECT_EQ(Sprite("Player")->GetName(), "player_side");
  EXPECT_FALSE(Hero()->cloneAllowed);

  Home_Data::Find()->progress = Home_Data::kMayLeave;
  game.GoTo("PauseMenu");  // no record there: the count is kept
  game.GoTo("Home_Living");
  EXPECT_EQ(Progress(), 3);
  game.GoTo("Home_Room");
  EXPECT_EQ(Progress(), 3);
}

TEST_F(HomeRooms, AfterTheF3ResetTheEveningStartsFromNothing) {
  TestRoom& game = room_.Start("Home_Living");
  game.Frames(2);
  Home_Data::Find()->progress = Home_Data::kMayLeave;
  Tap(game, kF3);
  game.Frames(2);
  ASSERT_EQ(CurrentLevelName(), "Home_Living_After");
  EXPECT_EQ(LEVELMANAGER->PreviousLevelName(), "");
  EXPECT_EQ(Progress(), 0);
  EXPECT_FALSE(Hero()->cloneAllowed);
  // No previous level is an arrival too: the line shows once.
  EXPECT_TRUE(FindTextManager()->active);
  EXPECT_FALSE(ScriptOf<Home_Somnel>("Home_Manager")->pending);
}

TEST_F(HomeRooms, TheArrivalLineShowsAtEachEntryButNotOnComingBackFromThePause) {
  TestRoom& game = room_.Start("Home_Living_Somnel");
  game.Frames(2);
  const std::string arrival = FindObject("Home_Manager")->FindComponent<TextData>()->text;
  EXPECT_EQ(FindTextManager()->currentText, arrival);
  FindTextManager()->Close();
  Hero()->SetControllable(true);

  game.GoTo("PauseMenu");
  game.GoTo("Home_Living_Somnel");
  game.Frames(2);
  EXPECT_FALSE(FindTextManager()->active);

  game.GoTo("Home_Living_After");
  game.Frames(1);
  EXPECT_TRUE(FindTextManager()->active) << "entered from another room";
}

// Milliseconds of the virtual clock from the television's event to the eyes closing and
// to the dream room, at several frame rates. The waits count fixed steps, so each lasts
// 1.5 s within a frame and a step, where frame-time counting made 500 fps wait 12 s.
class TvTiming : public ::testing::TestWithParam<int> {
 protected:
  TestRoom room_{std::make_unique<HomeTree>()};
  HomeTree& tree_ = static_cast<HomeTree&>(room_.Tree());
};

TEST_P(TvTiming, DozesOffAfterOneAndAHalfSecondsAndDreamsAfterThree) {
  const int frameMs = GetParam();
  TestRoom& game = room_.Start("Home_Living_After", frameMs);
  game.Frames(2);
  FindTextManager()->Close();
  TV_event* tv = ScriptOf<TV_event>("TV_Event");
  tv->RunEvent();
  EXPECT_TRUE(tv->watching);
  EXPECT_TRUE(Sprite("player_sprite")->visible);
  EXPECT_FALSE(Sprite("Player")->visible);
  EXPECT_FALSE(Sprite("Text_Sprite")->visible) << "the chatter has no face";

  int ms = 0, asleepAt = -1, dreamAt = -1;
  while (ms < 10000 && dreamAt < 0) {
    game.Frames(1);
    ms += frameMs;
    if (asleepAt < 0 && Sprite("SleepAnim") && Sprite("SleepAnim")->play) asleepAt = ms;
    if (CurrentLevelName() == "Home_Living_Somnel") dreamAt = ms;
  }
  const int slack = frameMs + 17;
  EXPECT_NEAR(asleepAt, 1500, slack);
  EXPECT_NEAR(dreamAt, 3000, 2 * slack);
}

INSTANTIATE_TEST_SUITE_P(FrameRates, TvTiming, ::testing::Values(2, 16, 50));

TEST_F(HomeRooms, TheTelevisionKeepsTheHeroStillUntilHeDreams) {
  TestRoom& game = room_.Start("Home_Living_After");
  game.Frames(2);
  FindTextManager()->Close();
  Hero()->SetControllable(false);  // as the interaction does before running the event
  ScriptOf<TV_event>("TV_Event")->RunEvent();
  Tap(game, kX);  // completes the chatter
  Tap(game, kX);  // closes it, and the box hands control back
  EXPECT_FALSE(FindTextManager()->active);
  game.Frames(1);
  EXPECT_FALSE(Hero()->controllable);
  EXPECT_EQ(CurrentLevelName(), "Home_Living_After");
}

TEST_F(HomeRooms, TheClockTicksOnceASecondNearItAndForgetsTheHeroWhenHeLeaves) {
  RunOptions options;
  options.headless = true;
  options.frameMs = 16;
  options.startLevel = "Home_Living";
  options.trace = true;
  testing::internal::CaptureStdout();
  {
    TestRoom& game = room_.Start(options);
    game.Frames(2);
    PlaceHero(-440.0f, 150.0f);  // under the clock
    game.Frames(200);          // 3.2 s
    Room_Clock* clock = ScriptOf<Room_Clock>("Clock_Area");
    EXPECT_TRUE(clock->playerNear);
    game.GoTo("Home_Room");  // contacts are forgotten without exit messages
    game.GoTo("Home_Living");
    EXPECT_FALSE(clock->playerNear);
    EXPECT_EQ(clock->timer, 0.0f);
    PlaceHero(600.0f, -300.0f);  // far from it
    game.Frames(200);
    EXPECT_FALSE(clock->playerNear);
  }
  const std::string out = testing::internal::GetCapturedStdout();
  EXPECT_EQ(Occurrences(out, "sound ClockTick.wav"), 3u)
      << "three seconds near the clock, none away from it";
}

// Leaving through any exit turns the hero round; the turned walk keeps his clothes.
struct TurnCase {
  const char* walk;
  const char* turned;
  float dy;
};

TEST_F(HomeRooms, LeavingThroughATopOrBottomExitKeepsThePyjamas) {
  TestRoom& game = room_.Start("Home_Room");
  game.Frames(2);
  const TurnCase cases[] = {
      {"player_front_sleepwear", "player_back_sleepwear", 50.0f},
      {"player_back_sleepwear", "player_front_sleepwear", -50.0f},
      {"player_front", "player_back", 50.0f},
      {"player_back_new", "player_front_new", -50.0f},
  };
  for (const TurnCase& c : cases) {
    SCOPED_TRACE(c.walk);
    PlaceHero(0.0f, 0.0f);
    Sprite("Player")->SetTexture(c.walk, true);
    Hero()->OnLevelEnd();
    EXPECT_EQ(Sprite("Player")->GetName(), c.turned);
    EXPECT_EQ(FindObject("Player")->GetComponent<Transform>()->position.y, c.dy);
  }
}

TEST_F(HomeRooms, ClosingALineDoesNotOpenItAgainWhereTheHeroStands) {
  // He wakes inside the bed's area. The release that closes its line is seen by every
  // poll of its frame; the text box comes after the areas in the room file, so the area
  // has already looked (and found the box open) by then.
  TestRoom& game = room_.Start("Home_Room");
  game.Frames(2);
  Tap(game, kX);
  ASSERT_EQ(FindTextManager()->currentText, Line("Bed"));
  // Opened under the room's fade-in, the line is typed once the cover is half clear.
  game.Frames(110);
  Tap(game, kX);
  game.Frames(3);
  EXPECT_FALSE(FindTextManager()->active);
  EXPECT_TRUE(Hero()->controllable);
}

TEST(CutsceneTable, EveryStagedLevelHasItsBranchWithItsStep) {
  for (const char* level : {"ClassRoom", "ClassRoom_somnel", "Library_2_Somnel_Orig", "School_Floor_2",
                            "Home_Room", "Courtyard", "Library_Roof", "Dungeon_Final"}) {
    const Cutscene::Branch* branch = Cutscene::BranchFor(level);
    ASSERT_NE(branch, nullptr) << level;
    EXPECT_NE(branch->step, nullptr) << level;
  }
  EXPECT_EQ(Cutscene::BranchFor("Home_Living"), nullptr);
  EXPECT_EQ(Cutscene::BranchFor("home_room"), nullptr) << "names compare exactly";
  // The last comic has asked for the way home by its end: it gives no control back.
  EXPECT_FALSE(Cutscene::BranchFor("Dungeon_Final")->endGivesControl);
  EXPECT_TRUE(Cutscene::BranchFor("School_Floor_2")->endGivesControl);
}

struct ClassmateCase {
  const char* key;
  int marks;  // entry of spokenTo set, or -1
};

TEST(CutsceneTable, OnlyTheFourClassmatesKeysAreCounted) {
  const ClassmateCase cases[] = {{"NPC", 0},  {"NPC1", 1}, {"NPC2", 2}, {"npc3_350", 3},
                                 {"NPC3", -1}, {"npc", -1}, {"Front Door", -1}, {"", -1}};
  for (const ClassmateCase& c : cases) {
    SCOPED_TRACE(c.key);
    Cutscene scene;
    scene.spokenTo.assign(4, false);
    scene.allSpokenTo = false;
    scene.CollectClassmate(c.key);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(scene.spokenTo[i], i == c.marks);
    EXPECT_FALSE(scene.allSpokenTo);
  }
  Cutscene scene;
  scene.spokenTo.assign(4, false);
  for (const char* key : {"NPC2", "NPC", "npc3_350", "NPC", "NPC1"}) scene.CollectClassmate(key);
  EXPECT_TRUE(scene.allSpokenTo);
}

TEST_F(HomeRooms, StartComicInARoomWithoutAComicChangesNothing) {
  TestRoom& game = room_.Start("Home_Room");
  game.Frames(2);
  StartComic();
  EXPECT_TRUE(Hero()->controllable);
  EXPECT_TRUE(Sprite("Player")->visible);
  EXPECT_FALSE(ScriptOf<Cutscene>("WakeUp_Cutscene")->started);
}

}  // namespace
