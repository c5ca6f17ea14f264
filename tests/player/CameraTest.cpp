// The camera over the fixture room (camera 1280 x 720 over a 2560 x 1440 "BG"): the
// body-switch glide, tours with their hold and return, the guard against a fast tour
// swinging round its target, and rooms without "BG" or without the clone.
#include <gtest/gtest.h>

#include "tests/player/InRoom.h"

namespace {

class CameraInRoom : public InRoom {
 protected:
  // The hero armed at the room centre with the clone out, parked on him, and the camera
  // back on the hero.
  void CloneOnHero() {
    Begin();
    Arm();
    Hero()->SwitchControl();  // spawn: the keys go to the clone
    Step();
    ASSERT_TRUE(Cam()->onClone);
    Hero()->SwitchControl();  // back to the hero
    Step();
    ASSERT_FALSE(Cam()->onClone);
    ASSERT_TRUE(Hero()->movementEnabled);
  }
  float CamX() { return T(FindObject("Camera"))->position.x; }
  float CamY() { return T(FindObject("Camera"))->position.y; }
};

TEST_F(CameraInRoom, AGlideToTheCloneFourHundredAwayHalvesEachStepAndArrivesOnTheEighth) {
  CloneOnHero();
  PlayerBehaviour* hero = Hero();
  const float heroX = T(FindObject("Player"))->position.x;
  ASSERT_EQ(CamX(), heroX);
  Place(CloneObject(), heroX + 400.0f, T(FindObject("Player"))->position.y);
  hero->SwitchControl();  // to the clone
  const float timer = hero->cloneTime;
  float expected = 0.0f;
  for (float move : {200.0f, 100.0f, 50.0f, 25.0f, 12.5f, 6.25f, 3.125f}) {
    Step();
    expected += move;
    EXPECT_EQ(CamX() - heroX, expected);
    EXPECT_FALSE(Cam()->following);
    EXPECT_FALSE(hero->movementEnabled);
    EXPECT_EQ(hero->cloneTime, timer);  // the clone's time stands still meanwhile
  }
  // The eighth was aimed from 3.125 away: it arrives and snaps onto the clone.
  Step();
  EXPECT_EQ(CamX() - heroX, 400.0f);
  EXPECT_TRUE(Cam()->following);
  EXPECT_TRUE(Cam()->onClone);
  EXPECT_TRUE(hero->movementEnabled);
}

TEST_F(CameraInRoom, WithNearCheckSetTheGlideEndsOnceTheYIsWithinFifty) {
  CloneOnHero();
  const float heroX = T(FindObject("Player"))->position.x;
  Place(CloneObject(), heroX + 400.0f, T(FindObject("Player"))->position.y + 40.0f);
  Cam()->nearCheck = true;
  Hero()->SwitchControl();
  Step();
  EXPECT_TRUE(Cam()->onClone);
  EXPECT_EQ(CamX() - heroX, 400.0f);
}

TEST_F(CameraInRoom, ATourHolds91StepsThenComesBackAndGivesControlBack) {
  Begin();
  Arm();
  Camera* cam = Cam();
  Hero()->movementEnabled = false;
  cam->snapToTarget = true;
  cam->PanTo(10.0f, glm::vec3(300.0f, 300.0f, 0.0f));
  cam->holdTime = 1.5f;
  cam->holdAndReturn = true;
  int steps = 0;
  while (!cam->arrived && steps < 100) {
    Step();
    ++steps;
  }
  ASSERT_TRUE(cam->arrived);
  EXPECT_EQ(CamX(), 300.0f);
  EXPECT_EQ(CamY(), 300.0f);
  // Steps that end with the camera still on the target.
  int held = 0;
  for (Step(); CamX() == 300.0f && CamY() == 300.0f && held < 200; Step()) ++held;
  // 90 single-precision additions of 0.016666668 stay just below 1.5.
  EXPECT_EQ(held, 91);
  int back = 0;
  while (cam->cinematic && back < 200) {
    Step();
    ++back;
  }
  // Back on the hero (at the room centre), the hero free, nearCheck left set.
  EXPECT_LT(back, 60);
  EXPECT_EQ(CamX(), 0.0f);
  EXPECT_EQ(CamY(), 0.0f);
  EXPECT_TRUE(Hero()->movementEnabled);
  EXPECT_TRUE(Hero()->controllable);
  EXPECT_FALSE(cam->holdAndReturn);
  EXPECT_TRUE(cam->nearCheck);
}

TEST_F(CameraInRoom, AFastTourThatWouldSwingRoundItsTargetLandsOnIt) {
  Begin();
  Arm();
  Camera* cam = Cam();
  Hero()->movementEnabled = false;
  cam->snapToTarget = true;
  // Re-aimed every step at speed 20, 212 away: ten steps leave 12, and the next would
  // land 8 beyond, then 12 short, for ever.
  cam->PanTo(20.0f, glm::vec3(212.0f, 0.0f, 0.0f));
  cam->holdTime = 1.2f;
  cam->holdAndReturn = true;
  int steps = 0;
  while (!cam->arrived && steps < 100) {
    Step();
    ++steps;
  }
  EXPECT_EQ(steps, 11);
  EXPECT_EQ(CamX(), 212.0f);
}

TEST_F(CameraInRoom, ARePanAtSpeedSixThatOvershootsByLessThanFiveArrivesOnTheNextStep) {
  Begin();
  Arm();
  Camera* cam = Cam();
  cam->snapToTarget = true;
  const glm::vec3 target(5.5f, 0.0f, 0.0f);
  cam->PanTo(6.0f, target);
  Step();
  // Unchanged by the guard: half a unit past the target, not yet arrived.
  EXPECT_EQ(CamX(), 6.0f);
  EXPECT_FALSE(cam->arrived);
  cam->PanTo(6.0f, target);
  Step();
  EXPECT_TRUE(cam->arrived);
  EXPECT_EQ(CamX(), 5.5f);
}

TEST_F(CameraInRoom, TheViewStaysInsideTheRoom) {
  Begin();
  Arm();
  Place(FindObject("Player"), 2000.0f, -2000.0f);
  Step();
  // "BG" is 2560 x 1440 about the origin; the view 1280 x 720.
  EXPECT_EQ(CamX(), 640.0f);
  EXPECT_EQ(CamY(), -360.0f);
}

TEST_F(CameraInRoom, AbsentCloneSubjectsKeepTheCameraStillAndATourBackToOneEndsAtOnce) {
  Begin();
  Arm();
  ASSERT_EQ(CloneObject(), nullptr);
  Hero()->controllingPlayer = false;  // as if the keys drove a clone that is not there
  const float x = CamX();
  Step();
  EXPECT_EQ(CamX(), x);

  Camera* cam = Cam();
  cam->following = true;
  Hero()->movementEnabled = false;
  cam->snapToTarget = true;
  cam->PanTo(10.0f, glm::vec3(100.0f, 0.0f, 0.0f));
  cam->holdTime = 0.05f;
  cam->holdAndReturn = true;
  for (int i = 0; i < 40 && cam->cinematic; ++i) Step();
  EXPECT_FALSE(cam->cinematic);
  EXPECT_FALSE(cam->holdAndReturn);
  EXPECT_TRUE(cam->nearCheck);
  EXPECT_TRUE(Hero()->movementEnabled);
}

// Rooms whose "BG" is missing, or narrower than the view.
class CameraBounds : public CameraInRoom {
 protected:
  void Room(const std::string& bg) {
    room_.AddLevel("Library_2", R"({ "GameObjects": [
      { "Archetype": "Camera", "Name": "Camera", "Components": ["Transform", "Behaviour"] },
      { "Archetype": "Player", "Name": "Player",
        "Components": ["Transform", "SpriteRenderer", "RigidBody", "BoxCollider", "SoundComponent", "Behaviour"] })" +
                                   bg + "] }");
  }
};

TEST_F(CameraBounds, WithoutBgNothingIsClampedAndOneLineSaysWhy) {
  Room("");
  testing::internal::CaptureStdout();
  Begin("Library_2", 2);
  const std::string out = testing::internal::GetCapturedStdout();
  EXPECT_NE(out.find("Camera: level \"Library_2\": no object \"BG\""), std::string::npos) << out;
  Arm();
  Place(FindObject("Player"), 5000.0f, 3000.0f);
  Step();
  EXPECT_EQ(CamX(), 5000.0f);
  EXPECT_EQ(CamY(), 3000.0f);
}

TEST_F(CameraBounds, AViewWiderThanBgShowsItsCentreInX) {
  Room(R"(, { "Archetype": "Prop", "Name": "BG", "Components": ["Transform"],
      "Transform": { "position": { "x": 100, "y": 0, "z": -10 }, "rotation": 0,
                     "scale": { "x": 1000, "y": 1440, "z": 1 } } })");
  Begin("Library_2", 2);
  Arm();
  EXPECT_TRUE(Cam()->lockX);
  EXPECT_FALSE(Cam()->lockY);
  for (float x : {-300.0f, 100.0f, 900.0f}) {
    Place(FindObject("Player"), x, 200.0f);
    Step();
    EXPECT_EQ(CamX(), 100.0f);
    EXPECT_EQ(CamY(), 200.0f);
  }
}

}  // namespace
