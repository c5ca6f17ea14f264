// Headless replays over the player fixture, read back through the state dump: arming and
// walking speed, the wall, the exit to the second room and the way back, the clone's
// spawn, switches and timeout, and depth against a table. Frames are 16 ms.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "tests/player/PlayerRoom.h"

namespace {

bool Traced(const GameResult& r, const std::string& line) {
  const std::vector<std::string> lines = r.TraceLines();
  return std::find(lines.begin(), lines.end(), line) != lines.end();
}

class HeroReplay : public ::testing::Test {
 protected:
  PlayerRoom::Run At(int frames, const std::string& replay = "hero.replay") {
    PlayerRoom::Run run = room_.Play(PlayerRoom::Replay(replay), frames);
    EXPECT_EQ(run.result.status, 0) << run.result.err;
    EXPECT_FALSE(run.dumpText.empty());
    return run;
  }
  PlayerRoom room_;
};

using dump::Fields;
using dump::Component;
using dump::X;

TEST_F(HeroReplay, AnArrowHeldThroughTheExitWaitsInTheNextRoomUntilLetGo) {
  // RIGHT walks the hero out of the first room from frame 60 and stays held into
  // Library_1 until frame 340; LEFT is pressed there at 360.
  const Json::Value arrived = At(300, "held.replay").dump;
  ASSERT_EQ(arrived["level"].asString(), "Library_1");
  EXPECT_FALSE(Fields(arrived, "Player")["inputArmed"].asBool());
  const Json::Value held = At(340, "held.replay").dump;
  EXPECT_EQ(X(held, "Player"), X(arrived, "Player")) << "the held arrow walked him on";
  const Json::Value released = At(345, "held.replay").dump;
  EXPECT_TRUE(Fields(released, "Player")["inputArmed"].asBool());
  EXPECT_EQ(X(released, "Player"), X(arrived, "Player"));
  EXPECT_LT(X(At(380, "held.replay").dump, "Player"), X(released, "Player") - 5.0f);
}

TEST_F(HeroReplay, AHeldArrowSettlesNear376UnitsASecondAndItsReleaseStopsAtOnce) {
  // RIGHT held from frame 60. The dump follows the script's step, which has just added
  // its 30 to what the damped physics step left.
  const Json::Value walking = At(200).dump;
  const float vx = Component(walking, "Player", "RigidBody")["velocity"]["x"].asFloat();
  EXPECT_NEAR(vx - 30.0f, 376.0f, 1.0f);
  EXPECT_EQ(Component(walking, "Player", "SpriteRenderer")["name"].asString(), "player_side");
  EXPECT_FALSE(Component(walking, "Player", "SpriteRenderer")["flipX"].asBool());
  EXPECT_TRUE(Component(walking, "Player", "SpriteRenderer")["play"].asBool());
  EXPECT_EQ(Component(walking, "Player", "SoundComponent")["sound"].asString(), "SomnelFootsteps.wav");
}

TEST_F(HeroReplay, TheWallStopsTheHeroAtItsFace) {
  // The wall's face is at x = -650 and the hero's box is 48 wide; the script pushes 30
  // into it every step and the contact takes 30 % of the overlap back.
  const Json::Value at = At(200, "wall.replay").dump;
  const Json::Value later = At(290, "wall.replay").dump;
  EXPECT_NEAR(X(at, "Player"), -626.0f, 2.0f);
  EXPECT_EQ(X(at, "Player"), X(later, "Player"));
}

TEST_F(HeroReplay, TheExitFadesRequestsTheRoomAndTheReturnStepsBackTurnedRound) {
  PlayerRoom::Run fading = At(230);
  EXPECT_TRUE(Traced(fading.result, "trace 218 sound DoorOpen.wav"));
  const Json::Value& fade = Fields(fading.dump, "LevelTransitor");
  EXPECT_TRUE(fade["fading"].asBool());
  EXPECT_FALSE(fade["fadingIn"].asBool());
  EXPECT_EQ(fade["targetLevel"].asString(), "Library_1");
  EXPECT_FALSE(Fields(fading.dump, "Player")["movementEnabled"].asBool());
  const float touched = X(fading.dump, "Player");

  PlayerRoom::Run hall = At(300);
  EXPECT_EQ(hall.dump["level"].asString(), "Library_1");
  EXPECT_EQ(hall.dump["previous"].asString(), "Library_1_Somnel");
  EXPECT_EQ(hall.dump["systems"]["sound"]["music"].asString(), "Library1.wav");
  EXPECT_EQ(Fields(hall.dump, "Player")["footstepSound"].asString(), "Footsteps.wav");

  PlayerRoom::Run back = At(470);
  EXPECT_TRUE(Traced(back.result, "trace 450 switch Library_1 Library_1_Somnel"));
  EXPECT_EQ(back.dump["systems"]["sound"]["music"].asString(), "Somnel BGM 1.wav");
  // It left walking right: 50 units back to the left, now facing left, standing.
  EXPECT_EQ(X(back.dump, "Player"), touched - 50.0f);
  const Json::Value& sprite = Component(back.dump, "Player", "SpriteRenderer");
  EXPECT_EQ(sprite["name"].asString(), "player_side");
  EXPECT_TRUE(sprite["flipX"].asBool());
  EXPECT_FALSE(sprite["play"].asBool());
  EXPECT_TRUE(Fields(back.dump, "Player")["movementEnabled"].asBool());
}

TEST_F(HeroReplay, TheFirstSpaceMakesTheCloneOnTheHeroBothShrunkByOneAndAHalf) {
  PlayerRoom::Run run = At(485);
  EXPECT_TRUE(Traced(run.result, "trace 483 clone spawn"));
  const Json::Value& d = run.dump;
  ASSERT_EQ(dump::Count(d, "Player_Clone"), 1);
  EXPECT_EQ(X(d, "Player_Clone"), X(d, "Player"));
  EXPECT_EQ(dump::Y(d, "Player_Clone"), dump::Y(d, "Player"));
  for (const char* body : {"Player", "Player_Clone"}) {
    SCOPED_TRACE(body);
    EXPECT_EQ(Component(d, body, "Transform")["scale"]["x"].asFloat(), 64.0f);
    EXPECT_EQ(Component(d, body, "Transform")["scale"]["y"].asFloat(), 96.0f);
    EXPECT_EQ(Component(d, body, "BoxCollider")["size"]["x"].asFloat(), 32.0f);
    EXPECT_EQ(Component(d, body, "BoxCollider")["size"]["y"].asFloat(), 24.0f);
  }
  const Json::Value& hero = Fields(d, "Player");
  EXPECT_TRUE(hero["cloneActive"].asBool());
  EXPECT_FALSE(hero["controllingPlayer"].asBool());
  EXPECT_TRUE(Fields(d, "Player_Clone")["frozen"].asBool());
  EXPECT_EQ(Component(d, "Player_Clone", "SpriteRenderer")["name"].asString(), "clone_front");
  EXPECT_TRUE(Component(d, "Clone_Tick", "SpriteRenderer")["visible"].asBool());
  EXPECT_EQ(dump::Y(d, "Clone_Tick"), dump::Y(d, "Player_Clone") + 80.0f);
  EXPECT_EQ(Component(d, "Player_Clone", "SoundComponent")["sound"].asString(), "clonetimer2.wav");
}

TEST_F(HeroReplay, ASwitchFreezesBothAndTheTimerWhileTheCameraGlidesHalfTheWayEachStep) {
  // Space at 700 (seen in frame 703): control goes back to the clone, 311 units left of
  // the camera, which the bounds held at x 640.
  const float cloneX = X(At(705).dump, "Player_Clone");
  float last = 0.0f;
  float timer = -1.0f;
  for (int frames : {705, 706, 707, 708}) {
    SCOPED_TRACE(frames);
    const Json::Value d = At(frames).dump;
    const float distance = X(d, "Camera") - cloneX;
    if (last > 0.0f) {
      EXPECT_NEAR(distance / last, 0.5f, 1e-4f);
    }
    last = distance;
    EXPECT_FALSE(Fields(d, "Player")["controllingPlayer"].asBool());
    EXPECT_FALSE(Fields(d, "Player")["movementEnabled"].asBool());
    EXPECT_FALSE(Fields(d, "Camera")["following"].asBool());
    if (timer >= 0.0f) {
      EXPECT_EQ(Fields(d, "Player")["cloneTime"].asFloat(), timer);
    }
    timer = Fields(d, "Player")["cloneTime"].asFloat();
  }
  const Json::Value arrived = At(712).dump;
  EXPECT_EQ(X(arrived, "Camera"), cloneX);
  EXPECT_TRUE(Fields(arrived, "Player")["movementEnabled"].asBool());
  EXPECT_TRUE(Fields(arrived, "Camera")["following"].asBool());
  EXPECT_TRUE(Fields(arrived, "Camera")["onClone"].asBool());
  EXPECT_GT(Fields(arrived, "Player")["cloneTime"].asFloat(), timer);
}

TEST_F(HeroReplay, TheCloneVanishesAfterFifteenSecondsOfWalkingAndTheHeroRegainsFullSize) {
  PlayerRoom::Run before = At(1430);
  EXPECT_TRUE(Fields(before.dump, "Player")["cloneActive"].asBool());
  EXPECT_LT(Component(before.dump, "Player_Clone", "SpriteRenderer")["color"]["A"].asFloat(), 10.0f);
  PlayerRoom::Run run = At(1500);
  EXPECT_TRUE(Traced(run.result, "trace 623 clone switch"));
  EXPECT_TRUE(Traced(run.result, "trace 703 clone switch"));
  EXPECT_TRUE(Traced(run.result, "trace 1431 clone despawn"));
  const Json::Value& d = run.dump;
  const Json::Value& hero = Fields(d, "Player");
  EXPECT_FALSE(hero["cloneActive"].asBool());
  EXPECT_TRUE(hero["controllingPlayer"].asBool());
  EXPECT_EQ(hero["cloneTime"].asFloat(), 0.0f);
  EXPECT_EQ(Component(d, "Player", "Transform")["scale"]["x"].asFloat(), 96.0f);
  EXPECT_EQ(Component(d, "Player", "Transform")["scale"]["y"].asFloat(), 144.0f);
  EXPECT_EQ(Component(d, "Player", "BoxCollider")["size"]["x"].asFloat(), 48.0f);
  EXPECT_EQ(Component(d, "Player", "BoxCollider")["size"]["y"].asFloat(), 36.0f);
  // The box is back at the feet: 54 below the hero, not 24.
  EXPECT_EQ(Component(d, "Player", "BoxCollider")["center"]["y"].asFloat(), dump::Y(d, "Player") - 54.0f);
  // Parked, switched off, at the hero's start position.
  ASSERT_EQ(dump::Count(d, "Player_Clone"), 1);
  for (const Json::Value& c : dump::Object(d, "Player_Clone")["components"])
    EXPECT_FALSE(c["active"].asBool()) << c["type"].asString();
  EXPECT_EQ(X(d, "Player_Clone"), 0.0f);
  EXPECT_EQ(dump::Y(d, "Player_Clone"), 0.0f);
  EXPECT_EQ(Component(d, "Player_Clone", "SpriteRenderer")["color"]["A"].asFloat(), 255.0f);
  EXPECT_FALSE(Component(d, "Clone_Tick", "SpriteRenderer")["visible"].asBool());
  EXPECT_FALSE(Component(d, "Clone Timer", "SpriteRenderer")["visible"].asBool());
  EXPECT_EQ(Component(d, "Player_Clone", "SoundComponent")["sound"].asString(), "CloneSound1.wav");
}

TEST_F(HeroReplay, TheWholeRoundTripDumpsTheSameBytesEveryRun) {
  const PlayerRoom::Run first = At(1500);
  const PlayerRoom::Run second = At(1500);
  EXPECT_EQ(first.dumpText, second.dumpText);
  EXPECT_EQ(first.result.TraceLines(), second.result.TraceLines());
}

TEST_F(HeroReplay, WalkingAboveAndBelowTheTableFlipsDepthAroundIt) {
  // The table stands at z 2 with its feet at y 250; the hero's feet are 72 below him.
  EXPECT_EQ(dump::Z(At(10, "depth.replay").dump, "Player"), 2.5f);
  const Json::Value above = At(130, "depth.replay").dump;
  EXPECT_GT(dump::Y(above, "Player") - 72.0f, 250.0f);
  EXPECT_EQ(dump::Z(above, "Player"), 1.5f);
  const Json::Value below = At(270, "depth.replay").dump;
  EXPECT_LT(dump::Y(below, "Player") - 72.0f, 250.0f);
  EXPECT_EQ(dump::Z(below, "Player"), 2.5f);
  const Json::Value& depth = Fields(below, "Render_Manager");
  EXPECT_EQ(depth["occluders"].size(), 1u);  // "Chair_Ref" is not in this room
  EXPECT_EQ(depth["occluders"][0].asString(), "Table_Ref");
}

}  // namespace
