// The last dream's scenes on the game's own levels: the dark classroom's line by what the
// hero knows, every scene reaching its end at short and long frames, and the memory's
// "bully" line only after the return.
#include <gtest/gtest.h>

#include <string>

#include "scripts/narrative/CinematicEvent.h"
#include "scripts/rooms/dream/Unlock_Cage.h"
#include "scripts/rooms/school/School_Data.h"
#include "tests/school/SchoolGame.h"

namespace {

using school::SchoolGame;

School_Data* Record() { return SchoolGame::Script<School_Data>("School_Data_After"); }
CinematicEvent* Scene() { return SchoolGame::Script<CinematicEvent>("CinematicTrigger"); }

struct Flags {
  bool breaker, laptop1, laptop2;
};

// Enters the classroom from the corridor with the record set so, as a player would come in.
void EnterClassroom(SchoolGame& game, const Flags& f, int frameMs = 16) {
  game.Start("School_Floor_2_After", frameMs);
  game.Frames(3);
  School_Data* record = Record();
  ASSERT_NE(record, nullptr);
  record->breakerTried = f.breaker;
  record->laptop1Unplugged = f.laptop1;
  record->laptop2Unplugged = f.laptop2;
  record->darkClassroomSeen = true;
  game.GoTo("ClassRoom_somnel_After");
  game.Frames(2);
  ASSERT_EQ(SchoolGame::Level(), "ClassRoom_somnel_After");
}

// Frames until the scene has run and stopped again, X tapped at every box; true when the
// hero has control at its end.
bool PlayOut(SchoolGame& game, bool started = false, int limit = 3000) {
  started = started || (Scene() && Scene()->running);
  for (int i = 0; i < limit; ++i) {
    if (!Scene()) return false;
    started = started || Scene()->running;
    if (started && !Scene()->running && !SchoolGame::TextShowing())
      return SchoolGame::Hero()->controllable;
    if (SchoolGame::TextShowing())
      game.Tap(keys::kKeyX, 2);
    else
      game.Frames(1);
  }
  return false;
}

// ---- The dark classroom ---------------------------------------------------------------

struct DarkCase {
  Flags flags;
  const char* firstLine;  // empty: no line
};

class DarkClassroom : public ::testing::TestWithParam<DarkCase> {};

TEST_P(DarkClassroom, SaysTheLineForWhatTheHeroKnowsWalksHimInAndReplaysOnTheNextEntry) {
  const DarkCase& c = GetParam();
  SchoolGame game;
  EnterClassroom(game, c.flags);
  ASSERT_TRUE(Scene()->running);
  EXPECT_TRUE(SchoolGame::Sprite("lightoff")->visible);
  // The first frames of the scene show its line, if any.
  std::string said;
  for (int i = 0; i < 30 && said.empty(); ++i) {
    said = SchoolGame::CurrentText();
    game.Frames(1);
  }
  EXPECT_EQ(said, c.firstLine);
  // The bars stay out of sight in the dark.
  EXPECT_FLOAT_EQ(SchoolGame::At("CinematicBorder_1").y, 640.0f);
  ASSERT_TRUE(PlayOut(game, true));
  const float wayPoint = SchoolGame::At("Cinematic_point_0").y;
  EXPECT_LT(SchoolGame::At("Player").y - 60.0f, wayPoint + 40.0f);
  EXPECT_FALSE(Scene()->triggered);
  // Out of the trigger and back in: the scene plays again.
  SchoolGame::MoveTo("Player", 0.0f, -200.0f);
  game.Frames(3);
  SchoolGame::MoveTo("Player", -400.0f, 250.0f);
  game.Frames(3);
  EXPECT_TRUE(Scene()->running);
  EXPECT_TRUE(PlayOut(game));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DarkClassroom,
    ::testing::Values(
        DarkCase{{false, false, false}, "Pitch dark. The light switch just clicks."},
        DarkCase{{true, false, false}, "Still dark. The breaker won't stay up.\nWhat could be drawing all that power?"},
        DarkCase{{true, true, false}, "Still dark. There must be another laptop\nplugged in somewhere."},
        DarkCase{{false, true, false}, "Still dark. There must be another laptop\nplugged in somewhere."},
        DarkCase{{true, false, true}, "Still dark. There must be another laptop\nplugged in somewhere."},
        DarkCase{{false, true, true}, ""}));

// ---- Every scene ends, at 16 and at 50 ms frames ---------------------------------------

class ScenesEnd : public ::testing::TestWithParam<int> {};

TEST_P(ScenesEnd, TheCourtyardsFirstScene) {
  SchoolGame game;
  game.Start("Courtyard_After", GetParam());
  EXPECT_TRUE(PlayOut(game));
}

TEST_P(ScenesEnd, TheCourtyardsSecondSceneFromTheCage) {
  SchoolGame game;
  game.Start("Courtyard_After", GetParam());
  ASSERT_TRUE(PlayOut(game));
  Record()->breakerTried = Record()->laptop1Unplugged = Record()->itemTaken = true;
  SchoolGame::Script<Unlock_Cage>("Fountain_Event")->RunEvent();
  ASSERT_TRUE(Scene()->running);
  EXPECT_TRUE(PlayOut(game));
}

TEST_P(ScenesEnd, TheDarkClassroom) {
  SchoolGame game;
  EnterClassroom(game, {false, false, false}, GetParam());
  EXPECT_TRUE(PlayOut(game));
}

// The lights-on scene asks for the memory, whose scene asks for the classroom again; the
// "bully" line starts only once the hero is back, never in a frame before he left.
TEST_P(ScenesEnd, TheLightsOnSceneTheMemoryAndTheBullyLineAfterTheReturn) {
  SchoolGame game;
  EnterClassroom(game, {true, true, true}, GetParam());
  EXPECT_FALSE(SchoolGame::Sprite("lightoff")->visible);
  bool inMemory = false, back = false, bullyBeforeLeaving = false, bullyAfter = false;
  for (int i = 0; i < 4000 && !bullyAfter; ++i) {
    const std::string level = SchoolGame::Level();
    if (level == "ClassRoom_Past") inMemory = true;
    if (inMemory && level == "ClassRoom_somnel_After") back = true;
    const bool bully = SchoolGame::TextShowing() && SchoolGame::Box()->sequenceKey == "bully";
    if (bully && !back) bullyBeforeLeaving = true;
    if (bully && back) bullyAfter = true;
    if (SchoolGame::TextShowing() && !bully)
      game.Tap(keys::kKeyX, 2);
    else
      game.Frames(1);
  }
  EXPECT_TRUE(inMemory);
  EXPECT_TRUE(back);
  EXPECT_FALSE(bullyBeforeLeaving);
  ASSERT_TRUE(bullyAfter);
  EXPECT_FALSE(SchoolGame::Hero()->controllable);
  for (int i = 0; i < 40 && SchoolGame::TextShowing(); ++i) game.Tap(keys::kKeyX, 2);
  game.Frames(3);
  EXPECT_TRUE(SchoolGame::Hero()->controllable);
  EXPECT_EQ(SchoolGame::Level(), "ClassRoom_somnel_After");
}

INSTANTIATE_TEST_SUITE_P(FrameTimes, ScenesEnd, ::testing::Values(16, 50));

}  // namespace
