// The hero in the fixture room: the pause and its return, keys while not controllable,
// left over up, animations that keep running, room exits (with and without a fade, and
// with a name too short for a level), stepping back on leaving, a reset, and the
// per-room rules.
#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "engine/Engine.h"
#include "graphics/SpriteRenderer.h"
#include "objects/LevelTransitor.h"
#include "sound/SoundComponent.h"
#include "sound/SoundSystem.h"
#include "tests/player/InRoom.h"

namespace {

// Each test begins a room in the harness, drives it with key events and frames, and reads the live
// objects directly. The accessors look their object up anew on each call, so a test that changes
// level or resets gets the present object and not one taken before. Sprite() dereferences the
// lookup unchecked, so it needs a current level with a "Player" in it.
class HeroInRoom : public InRoom {
 protected:
  static SpriteRenderer* Sprite() { return FindObject("Player")->GetComponent<SpriteRenderer>(); }
  static RigidBody* HeroBody() { return Body(FindObject("Player")); }
  static LevelTransitor* Fade() { return GetScript<LevelTransitor>(FindObject("LevelTransitor")); }
};

// The position and the music name are noted before Escape and compared after the return. A pause
// that ran the ordinary leaving code would shift the hero by the 50 units checked in
// LeavingARoomStepsBackFiftyAndTurnsRound and fail the comparison.
TEST_F(HeroInRoom, ThePauseNeitherStepsBackNorDisarmsNorChangesTheMusic) {
  Begin();
  Arm();
  Down(keys::kRight);
  Frames(20);
  Up(keys::kRight);
  // The key is up and five frames have passed before the position is noted, so no walk is under
  // way that could blur the exact comparison after the return.
  Frames(5);
  const glm::vec3 spot = T("Player")->position;
  const std::string music = SOUND->currentMusicName;
  Tap(keys::kEscape);
  ASSERT_EQ(CurrentLevelName(), "PauseMenu");
  // While the pause level is current, the room is the previous level, so the hero is looked up
  // there. The pointer is used again after the return, which relies on the room's objects being
  // kept through the pause and not loaded anew.
  PlayerBehaviour* hero = GetScript<PlayerBehaviour>(LEVELMANAGER->FindInPreviousLevel("Player"));
  EXPECT_TRUE(hero->returningFromPause);
  EXPECT_TRUE(FindObject("Pause_Back") != nullptr);
  // The pause menu goes back to the level it came from.
  RequestLevel(LEVELMANAGER->PreviousLevelName());
  Frames(3);
  ASSERT_EQ(CurrentLevelName(), PlayerRoom::kRoom);
  EXPECT_EQ(T("Player")->position, spot);
  EXPECT_FALSE(hero->returningFromPause);
  EXPECT_TRUE(hero->inputArmed);
  EXPECT_EQ(SOUND->currentMusicName, music);
  EXPECT_FALSE(Fade()->skipLevelStart);
  EXPECT_FALSE(Fade()->fading);  // the return does not fade
}

TEST_F(HeroInRoom, EscapeDoesNothingWhileNotControllable) {
  Begin();
  Arm();
  Hero()->SetControllable(false);
  Tap(keys::kEscape);
  Frames(2);
  EXPECT_EQ(CurrentLevelName(), PlayerRoom::kRoom);
  // The level name alone would not show a request still waiting to be carried out, so the pending
  // flag is checked as well.
  EXPECT_FALSE(LEVELMANAGER->levelRequested);
  EXPECT_FALSE(Hero()->returningFromPause);
}

TEST_F(HeroInRoom, LeftWinsOverUpAndReleasingEitherStopsAtOnce) {
  for (uint16_t released : {keys::kUp, keys::kLeft}) {
    SCOPED_TRACE(released);
    Begin();
    Arm();
    Down(keys::kLeft);
    // Up goes down second, so left has to win by its rank and not by being the latest key.
    Down(keys::kUp);
    Frames(20);
    EXPECT_LT(HeroBody()->velocity.x, -300.0f);
    EXPECT_EQ(HeroBody()->velocity.y, 0.0f);
    EXPECT_EQ(T("Player")->position.y, 0.0f);
    EXPECT_EQ(Sprite()->GetName(), "player_side");
    EXPECT_TRUE(Sprite()->flipX);
    // The other key is still held after either release, so the speed need not be exactly zero. The
    // bound of 30 is one push, the size Walk() gives in WalkTakesOneScriptedStepInEachDirection,
    // against more than 300 before the release.
    Up(released);
    // Stopped in the release's step; at most one push from the key still held since.
    EXPECT_LE(glm::length(HeroBody()->velocity), 30.0f);
    // The loop begins the room once for each released key, so the first room is taken down here by
    // hand. The framework calls TearDown once more after the body, so it has to bear being called
    // again.
    TearDown();
  }
}

TEST_F(HeroInRoom, AHeldDirectionKeepsItsAnimationRunning) {
  Begin();
  Arm();
  Down(keys::kDown);
  int highest = 0;
  // Cell 2 begins after 2 x 0.15 = 0.30 s, which 25 frames reach at 12 ms a frame or longer. The
  // highest cell is kept because the animation may have wrapped round to 0 by the last frame.
  for (int i = 0; i < 25; ++i) {
    Frames(1);
    highest = std::max(highest, Sprite()->currentFrame);
  }
  Up(keys::kDown);
  // player_front runs cells 0..3 at 0.15 s a cell; restarted every step it would stay on 0.
  EXPECT_GE(highest, 2);
  EXPECT_EQ(Sprite()->GetName(), "player_front");
}

TEST_F(HeroInRoom, ARoomExitNameTooShortForALevelRequestsNothingThatExists) {
  Begin();
  Arm();
  // In "Room Exitor Library_1" the level follows the prefix; this name ends before it, so there is
  // nothing to cut out, yet the fade still starts. The collision is handed to the hero directly,
  // so the object needs no collider and no place in the level.
  GameObject bare("Room Exitor", 0);
  Hero()->OnCollisionEnter(&bare);
  EXPECT_TRUE(Fade()->fading);
  EXPECT_EQ(Fade()->targetLevel, "");
  Frames(70);  // the fade out, then the request of "", which is dropped
  EXPECT_EQ(CurrentLevelName(), PlayerRoom::kRoom);
  EXPECT_FALSE(LEVELMANAGER->levelRequested);
}

TEST_F(HeroInRoom, WithoutATransitorAnExitRequestsTheRoomAtOnceAndSaysSoOnce) {
  // This level has a hero and an exit but no "LevelTransitor", and it has to be written before
  // Begin loads it by name.
  room_.AddLevel("Library_2", R"({ "GameObjects": [
    { "Archetype": "Player", "Name": "Player",
      "Components": ["Transform", "SpriteRenderer", "RigidBody", "BoxCollider", "SoundComponent", "Behaviour"] },
    { "Archetype": "Prop", "Name": "Room Exitor Library_1", "Components": ["Transform", "BoxCollider"] } ] })");
  Begin("Library_2", 2);
  GameObject* exit = FindObject("Room Exitor Library_1");
  // Capturing starts after the level has loaded, so its output stays out of the comparison. The
  // whole captured text must equal one line although the exit is hit twice, which is what proves
  // the single message.
  testing::internal::CaptureStdout();
  Hero()->OnCollisionEnter(exit);
  Hero()->OnCollisionEnter(exit);
  const std::string out = testing::internal::GetCapturedStdout();
  // No frame runs between the collisions and this check, so the request is still waiting and its
  // target can be read.
  EXPECT_EQ(LEVELMANAGER->nextLevelName, "Library_1");
  const std::string line =
      "PlayerBehaviour: level \"Library_2\": no object \"LevelTransitor\"; room exits change "
      "room without a fade\n";
  EXPECT_EQ(out, line);
}

TEST_F(HeroInRoom, LeavingARoomStepsBackFiftyAndTurnsRound) {
  struct Case {
    const char* walk;
    bool flip;
    float dx, dy;
    const char* after;
  };
  // The hero is set back against his walk. With player_back, (10, 20) becomes (10, -30) and the
  // picture player_front; the "_new" ending is kept. The side view has no opposite picture, so
  // there the turn shows in the flip alone.
  const Case cases[] = {
      {"player_back", false, 0.0f, -50.0f, "player_front"},
      {"player_front", false, 0.0f, 50.0f, "player_back"},
      {"player_back_new", false, 0.0f, -50.0f, "player_front_new"},
      {"player_front_new", true, 0.0f, 50.0f, "player_back_new"},
      {"player_side", true, 50.0f, 0.0f, "player_side"},   // facing left
      {"player_side", false, -50.0f, 0.0f, "player_side"},  // facing right
  };
  Begin();
  PlayerBehaviour* hero = Hero();
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.walk) + (c.flip ? " mirrored" : ""));
    // OnLevelEnd moves the hero, so he is placed afresh for each case. Unequal coordinates make a
    // mix-up of the axes show.
    Place(FindObject("Player"), 10.0f, 20.0f);
    Sprite()->SetTexture(c.walk, true);
    Sprite()->flipX = c.flip;
    Sprite()->play = true;
    // Movement starts disabled and the animation playing, the reverse of what is expected below,
    // so both results must come from OnLevelEnd.
    hero->movementEnabled = false;
    hero->OnLevelEnd();
    EXPECT_EQ(T("Player")->position.x, 10.0f + c.dx);
    EXPECT_EQ(T("Player")->position.y, 20.0f + c.dy);
    // The body holds a position of its own beside the transform's, and the step back has to reach
    // both.
    EXPECT_EQ(HeroBody()->position, glm::vec2(10.0f + c.dx, 20.0f + c.dy));
    EXPECT_EQ(Sprite()->GetName(), c.after);
    // The flip is inverted for the front and back pictures too, not just for the side view.
    EXPECT_EQ(Sprite()->flipX, !c.flip);
    EXPECT_FALSE(Sprite()->play);
    EXPECT_TRUE(hero->movementEnabled);
  }
}

TEST_F(HeroInRoom, AfterAResetTheLevelStartBeforeStartFindsWhatItNeeds) {
  Begin();
  Arm();
  // Setting the flag does not reset at once; the engine acts on it during the frames that follow.
  // The hero is therefore looked up after them.
  ENGINE->resetPending = true;
  Frames(2);
  PlayerBehaviour* hero = Hero();
  ASSERT_NE(hero, nullptr);
  EXPECT_TRUE(FindObject("Player")->GetComponent<Behaviour>()->started);
  EXPECT_TRUE(hero->inputArmed) << "no arrow was held through the reset";
  // Library_2_Somnel gets the same footsteps and music in the table of PlayerRules below.
  EXPECT_EQ(hero->footstepSound, "SomnelFootsteps.wav");
  EXPECT_EQ(SOUND->currentMusicName, "Somnel BGM 1.wav");
  Arm();
  // The fields above could be right while the new hero is still tied to the wrong objects, so he
  // also has to walk on a key press.
  Down(keys::kRight);
  Frames(20);
  EXPECT_GT(T("Player")->position.x, 50.0f);
}

TEST_F(HeroInRoom, WalkTakesOneScriptedStepInEachDirection) {
  struct Case {
    // 0 is left, 1 right, 2 up and 3 down. 4 stops the hero, and 7 stands for a number without a
    // meaning.
    int direction;
    glm::vec2 push;
    const char* walk;
    bool flip;
  };
  const Case cases[] = {
      {0, {-30.0f, 0.0f}, "player_side", true},
      {1, {30.0f, 0.0f}, "player_side", false},
      {2, {0.0f, 30.0f}, "player_back", false},
      {3, {0.0f, -30.0f}, "player_front", false},
  };
  Begin();
  PlayerBehaviour* hero = Hero();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.direction);
    // Starting from rest makes the expected push the whole speed, whether Walk sets the speed or
    // adds to it.
    HeroBody()->velocity = glm::vec2(0.0f);
    Sprite()->flipX = false;
    hero->Walk(c.direction);
    EXPECT_EQ(HeroBody()->velocity, c.push);
    EXPECT_EQ(Sprite()->GetName(), c.walk);
    EXPECT_EQ(Sprite()->flipX, c.flip);
    EXPECT_TRUE(Sprite()->play);
    EXPECT_FALSE(hero->footstepsStopped);
  }
  // Pyjamas stay pyjamas.
  Sprite()->SetTexture("player_front_sleepwear", true);
  // The picture shown before the step decides the outfit: from player_front_sleepwear, a step left
  // gives player_side_sleepwear and not player_side.
  hero->Walk(0);
  EXPECT_EQ(Sprite()->GetName(), "player_side_sleepwear");
  hero->Walk(4);
  EXPECT_EQ(HeroBody()->velocity, glm::vec2(0.0f));
  EXPECT_FALSE(Sprite()->play);
  EXPECT_TRUE(hero->footstepsStopped);
  hero->Walk(7);  // nothing
  EXPECT_EQ(HeroBody()->velocity, glm::vec2(0.0f));
}

TEST_F(HeroInRoom, ResetToStartFacesLeftAtTheStartPosition) {
  Begin();
  Arm();
  // The walk up takes the hero off his start position and gives him another picture, and control
  // is taken away below, so the checks see what ResetToStart changed. No frame runs after that
  // call, so its effects have to be immediate.
  Down(keys::kUp);
  Frames(15);
  Up(keys::kUp);
  Hero()->SetControllable(false);
  Hero()->ResetToStart();
  EXPECT_TRUE(Hero()->controllable);
  EXPECT_EQ(T("Player")->position, Hero()->homePosition);
  EXPECT_EQ(HeroBody()->position, glm::vec2(0.0f));
  EXPECT_EQ(Sprite()->GetName(), "player_side");
  EXPECT_TRUE(Sprite()->flipX);
}

// The fade between rooms.
TEST_F(HeroInRoom, ARoomLeftByAPlainRequestClearsItsCoverWhenEnteredAgain) {
  Begin();
  ASSERT_FALSE(Fade()->fading);
  ASSERT_FALSE(Fade()->fadingIn);  // where a finished fade-in leaves it
  // The level is requested directly and not through StartTransition, so the room is left without
  // its own fade out. Its cover must still end at alpha 0 on the second visit.
  RequestLevel(PlayerRoom::kHall);
  Frames(80);
  RequestLevel(PlayerRoom::kRoom);
  Frames(80);
  EXPECT_EQ(CurrentLevelName(), PlayerRoom::kRoom);
  EXPECT_FALSE(LEVELMANAGER->levelRequested);
  EXPECT_EQ(FindObject("LevelTransitor")->GetComponent<SpriteRenderer>()->color.a, 0.0f);
  EXPECT_FALSE(Fade()->fading);
}

TEST_F(HeroInRoom, AFadeOnlyTransitionTurnsBackWithoutChangingRoom) {
  Begin();
  Fade()->StartTransition(PlayerRoom::kHall);
  // The target is a level that exists, so it is this flag that keeps the room from changing.
  Fade()->fadeOnly = true;
  float highest = 0.0f;
  for (int i = 0; i < 150; ++i) {
    Frames(1);
    // The cover is clear again by the end, so its peak has to be caught frame by frame. A peak of
    // 255 shows that it became fully opaque before turning back.
    highest = std::max(highest, FindObject("LevelTransitor")->GetComponent<SpriteRenderer>()->color.a);
  }
  EXPECT_EQ(highest, 255.0f);
  EXPECT_EQ(CurrentLevelName(), PlayerRoom::kRoom);
  EXPECT_EQ(FindObject("LevelTransitor")->GetComponent<SpriteRenderer>()->color.a, 0.0f);
  EXPECT_FALSE(Fade()->fading);
}

// Depth against the table (z 2, feet at y 250); the hero's feet are 72 below him.
TEST_F(HeroInRoom, DepthComparesFeet) {
  struct Case {
    float y, z, after;
  };
  // At y 400 the feet are at 328, above the table's 250, so z 2.5 is wrong and becomes 2 - 0.5 =
  // 1.5. At y 0 they are at -72, so z 1 becomes 2 + 0.5 = 2.5. At y 322 they are at exactly 250
  // and z stays, as it does wherever the order is already right.
  const Case cases[] = {
      {400.0f, 2.5f, 1.5f},  // feet above, drawn in front: put behind
      {0.0f, 1.0f, 2.5f},    // feet below, drawn behind: put in front
      {322.0f, 7.0f, 7.0f},  // feet level: nothing
      {400.0f, 1.0f, 1.0f},  // already behind
      {0.0f, 3.0f, 3.0f},    // already in front
  };
  Begin();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.y);
    Place(FindObject("Player"), 0.0f, c.y);
    T("Player")->position.z = c.z;
    Step();
    EXPECT_EQ(T("Player")->position.z, c.after);
  }
}

TEST(PlayerRules, CloneFootstepsAndMusicByRoom) {
  struct Case {
    const char* level;
    bool clone;
    const char* steps;
    const char* music;
    bool chime;
  };
  // Longer names do not inherit the rules of shorter ones: ClassRoom, ClassRoom_somnel and
  // ClassRoom_somnel_After get three different tracks, so matching by prefix alone would mix them
  // up. Nor does the ending "_After" settle the music: VentRoom_After and Library_1_After do not
  // get FinalSomnel.wav.
  const Case cases[] = {
      {"Home_Room", false, "Footsteps.wav", "Home BGM BEST.wav", false},
      {"Home_Living_Somnel", false, "Footsteps.wav", "FinalSomnel.wav", false},
      {"Home_Living_Somnel_End", false, "Footsteps.wav", "Happy ending.wav", false},
      {"ClassRoom", false, "Footsteps.wav", "School Ambience.wav", true},
      {"ClassRoom_somnel", false, "SomnelFootsteps.wav", "Somnel BGM 1.wav", false},
      {"ClassRoom_somnel_After", false, "SomnelFootsteps.wav", "FinalSomnel.wav", false},
      {"School_Floor_2", false, "SomnelFootsteps.wav", "Somnel BGM 1.wav", false},
      {"School_Floor_1", true, "SomnelFootsteps.wav", "Somnel BGM 1.wav", false},
      {"School_Floor_1_After", false, "SomnelFootsteps.wav", "FinalSomnel.wav", false},
      {"School_Floor_2_After", false, "SomnelFootsteps.wav", "FinalSomnel.wav", false},
      {"ClassRoom_Past", false, "SomnelFootsteps.wav", "Somnel BGM 1.wav", false},
      {"VentRoom_After", false, "SomnelFootsteps.wav", "Somnel BGM 1.wav", false},
      {"Courtyard", true, "SomnelFootsteps.wav", "Somnel BGM 1.wav", false},
      {"Courtyard_After", false, "SomnelFootsteps.wav", "FinalSomnel.wav", false},
      {"School_Basement_somnel", false, "SomnelFootsteps.wav", "FinalSomnel.wav", false},
      {"Library_1", true, "Footsteps.wav", "Library1.wav", false},
      {"Library_1_After", true, "SomnelFootsteps.wav", "Library1.wav", false},
      {"Library_3", true, "Footsteps.wav", "Library1.wav", false},
      {"Library_2_Somnel", true, "SomnelFootsteps.wav", "Somnel BGM 1.wav", false},
      {"Library_basement", true, "SomnelFootsteps.wav", "Somnel BGM 1.wav", false},
      {"Library_Roof", true, "SomnelFootsteps.wav", "Somnel BGM 1.wav", false},
      {"Dungeon_A_B", true, "SomnelFootsteps.wav", "Somnel BGM 1.wav", false},
      {"Dungeon_D", true, "SomnelFootsteps.wav", "Somnel BGM 1.wav", false},
      {"Dungeon_Final", true, "SomnelFootsteps.wav", "Somnel BGM 1.wav", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.level);
    EXPECT_EQ(PlayerBehaviour::CloneAllowedIn(c.level), c.clone);
    EXPECT_EQ(PlayerBehaviour::FootstepsIn(c.level), c.steps);
    // The flag starts as the opposite of what is expected, so MusicOf has to write it for false as
    // well as for true.
    bool chime = !c.chime;
    EXPECT_EQ(PlayerBehaviour::MusicOf(c.level, chime), c.music);
    EXPECT_EQ(chime, c.chime);
  }
}

}  // namespace
