// The clone in the fixture room: one object per level however often it appears, its
// frozen script copy (never started into a second hero, never reading the pause key),
// its fifteen seconds with the rising pitch and the fade, and no push between the two.
#include <gtest/gtest.h>

#include "graphics/Graphics.h"
#include "graphics/SpriteRenderer.h"
#include "logic/LogicSystem.h"
#include "objects/GameObjectFactory.h"
#include "physics/BoxCollider.h"
#include "physics/Physics.h"
#include "sound/SoundComponent.h"
#include "tests/player/InRoom.h"
#include "tests/support/TraceLines.h"

namespace {

class CloneInRoom : public InRoom {
 protected:
  PlayerBehaviour* Copy() { return GetScript<PlayerBehaviour>(CloneObject()); }
  Behaviour* CopyHolder() { return CloneObject()->GetComponent<Behaviour>(); }
  size_t Clones() { return FindObjects("Player_Clone", true).size(); }
};

struct Registered {
  size_t objects, bodies, boxes, behaviours, sprites;
  bool operator==(const Registered&) const = default;
};

Registered Now() {
  return {FACTORY->objects.size(), PHYSICS->dynamicBodies.size(), PHYSICS->colliders.size(),
          LOGIC->behaviours.size(), GRAPHICS->worldList.size()};
}

TEST_F(CloneInRoom, ASecondSpawnReusesTheObjectAndPlacesItOnTheHeroAtOnce) {
  Begin();
  Arm();
  Tap(keys::kSpace);
  ASSERT_TRUE(Hero()->cloneActive);
  const Registered first = Now();
  Hero()->CancelClone();
  Frames(2);
  Place(FindObject("Player"), 120.0f, -60.0f);
  Frames(2);
  // Called between frames: what the next drawn frame shows, before any physics step.
  Hero()->SwitchControl();
  EXPECT_TRUE(Hero()->cloneActive);
  EXPECT_EQ(T(CloneObject())->position.x, 120.0f);
  EXPECT_EQ(T(CloneObject())->position.y, -60.0f);
  Frames(2);
  EXPECT_EQ(Clones(), 1u);
  EXPECT_EQ(Now(), first);
  for (Component* c : CloneObject()->components) EXPECT_TRUE(c->active) << c->TypeName();
}

TEST_F(CloneInRoom, TheCopyStartedByTheNextNewLevelStaysFrozen) {
  Begin();
  Arm();
  Tap(keys::kSpace);
  ASSERT_NE(CloneObject(), nullptr);
  EXPECT_FALSE(CopyHolder()->started);
  // A room not yet loaded: loading it starts every script not yet started.
  RequestLevel(PlayerRoom::kHall);
  Frames(3);
  ASSERT_EQ(CurrentLevelName(), PlayerRoom::kHall);
  RequestLevel(PlayerRoom::kRoom);
  Frames(3);
  GameObject* clone = CloneObject();
  EXPECT_TRUE(CopyHolder()->started);
  EXPECT_TRUE(Copy()->frozen);
  EXPECT_FALSE(Hero()->cloneActive);  // the room's end took it away

  Arm();
  Tap(keys::kSpace);  // the second spawn
  ASSERT_TRUE(Hero()->cloneActive);
  Tap(keys::kSpace);  // control to the hero
  Frames(10);   // the glide
  const float parkedX = T(clone)->position.x;
  const float parkedY = T(clone)->position.y;
  Down(keys::kUp);
  Frames(20);
  Up(keys::kUp);
  Tap(keys::kSpace);  // and to the clone again
  Frames(10);
  // The copy never walked it.
  EXPECT_EQ(T(clone)->position.x, parkedX);
  EXPECT_EQ(T(clone)->position.y, parkedY);
  EXPECT_EQ(Clones(), 1u);
  EXPECT_TRUE(Copy()->frozen);
}

TEST_F(CloneInRoom, EscapeDuringATextBoxIsIgnoredWhicheverBodyIsControlled) {
  Begin();
  Arm();
  Tap(keys::kSpace);
  ASSERT_FALSE(Hero()->controllingPlayer);
  Hero()->SetControllable(false);  // as the text box does
  Tap(keys::kEscape);
  Frames(2);
  EXPECT_EQ(CurrentLevelName(), PlayerRoom::kRoom);
  EXPECT_FALSE(LEVELMANAGER->levelRequested);
  EXPECT_FALSE(Hero()->returningFromPause);
  EXPECT_FALSE(Copy()->returningFromPause);

  // With control back, the hero's own script opens the pause level and the return
  // finds everything as it was.
  Hero()->SetControllable(true);
  Tap(keys::kEscape);
  ASSERT_EQ(CurrentLevelName(), "PauseMenu");
  RequestLevel(PlayerRoom::kRoom);
  Frames(2);
  PlayerBehaviour* hero = Hero();
  EXPECT_FALSE(hero->returningFromPause);
  EXPECT_TRUE(hero->cloneActive);
  EXPECT_TRUE(hero->controllable);
  EXPECT_TRUE(hero->inputArmed);
  EXPECT_FALSE(CloneObject()->GetComponent<SoundComponent>()->paused);
}

TEST_F(CloneInRoom, TheCloneLasts901CountedStepsAndRisesInPitchAndFadesAtTheEnd) {
  Begin();
  Arm();
  PlayerBehaviour* hero = Hero();
  BoxCollider* box = FindObject("Player")->GetComponent<BoxCollider>();
  const glm::vec2 offset = box->box.offset;
  hero->SwitchControl();
  GameObject* clone = CloneObject();
  SoundComponent* ticking = clone->GetComponent<SoundComponent>();
  SpriteRenderer* sprite = clone->GetComponent<SpriteRenderer>();
  SpriteRenderer* warning = FindObject("Clone Timer")->GetComponent<SpriteRenderer>();
  const float rate = ticking->channel.GetFrequency();
  ASSERT_EQ(rate, 22050.0f);
  int steps = 0;
  int rising = 0;
  float alpha = 255.0f;
  while (hero->cloneActive && steps < 2000) {
    Step();
    ++steps;
    if (!hero->cloneActive) break;
    const float remaining = hero->cloneDuration - hero->cloneTime;
    rising += remaining < 5.0f;
    EXPECT_EQ(ticking->channel.GetFrequency(), rate + 50.0f * rising);
    EXPECT_EQ(warning->visible, remaining < 3.0f);
    if (remaining < 3.0f) {
      EXPECT_LT(sprite->color.a, alpha);
      alpha = sprite->color.a;
    }
  }
  // 900 single-precision additions of 1/60 stay just below 15.
  EXPECT_EQ(steps, 901);
  EXPECT_GT(rising, 290);
  EXPECT_EQ(sprite->color.a, 255.0f);
  EXPECT_FALSE(warning->visible);
  EXPECT_EQ(box->box.offset, offset);
  EXPECT_FALSE(box->colliding);
  EXPECT_TRUE(hero->controllingPlayer);
  // Parked at the start (its z is the depth pass's from the same step on).
  EXPECT_EQ(T(clone)->position.x, hero->homePosition.x);
  EXPECT_EQ(T(clone)->position.y, hero->homePosition.y);
}

TEST_F(CloneInRoom, HeroAndCloneOverlapWithoutBeingPushedApart) {
  Begin();
  Arm();
  Tap(keys::kSpace);
  const glm::vec2 spot = Body(FindObject("Player"))->position;
  Frames(30);
  EXPECT_EQ(Body(FindObject("Player"))->position, spot);
  EXPECT_EQ(Body(CloneObject())->position, spot);
  bool touching = false;
  for (const Contact& c : PHYSICS->contacts)
    touching = touching || (c.first == CloneObject() && c.second == FindObject("Player")) ||
               (c.first == FindObject("Player") && c.second == CloneObject());
  EXPECT_TRUE(touching);
}

TEST_F(CloneInRoom, TextBoxesStopBothBodiesAndPauseTheClonesSound) {
  Begin();
  Arm();
  Tap(keys::kSpace);
  Down(keys::kRight);
  Frames(10);
  GameObject* clone = CloneObject();
  ASSERT_NE(Body(clone)->velocity.x, 0.0f);
  Hero()->SetControllable(false);
  EXPECT_EQ(Body(clone)->velocity, glm::vec2(0.0f));
  EXPECT_FALSE(clone->GetComponent<SpriteRenderer>()->play);
  EXPECT_TRUE(clone->GetComponent<SoundComponent>()->paused);
  EXPECT_FALSE(FindObject("Clone_Tick")->GetComponent<SpriteRenderer>()->play);
  Frames(10);
  EXPECT_EQ(Body(clone)->velocity, glm::vec2(0.0f));
  Up(keys::kRight);
  Hero()->SetControllable(true);
  EXPECT_FALSE(clone->GetComponent<SoundComponent>()->paused);
  EXPECT_TRUE(FindObject("Clone_Tick")->GetComponent<SpriteRenderer>()->play);
}

// A room with the hero and a clone-only sprite, but neither countdown nor warning.
class CloneInBareRoom : public CloneInRoom {
 protected:
  void SetUp() override {
    room_.AddLevel("Library_2", R"({ "GameObjects": [
      { "Archetype": "Player", "Name": "Player",
        "Components": ["Transform", "SpriteRenderer", "RigidBody", "BoxCollider", "SoundComponent", "Behaviour"] },
      { "Archetype": "Prop", "Name": "Clone_Sign", "Components": ["Transform", "SpriteRenderer", "Behaviour"],
        "SpriteRenderer": { "name": "", "visible": true, "color": { "R": 255, "G": 255, "B": 255, "A": 255 } },
        "Behaviour": { "Script": "CloneVisibleBase" } } ] })");
  }
};

TEST_F(CloneInBareRoom, WithoutCountdownOrWarningTheCloneStillWorksAndEachIsReportedOnce) {
  Begin("Library_2", 2);
  Arm();
  testing::internal::CaptureStdout();
  Hero()->SwitchControl();
  for (int i = 0; i < 1000 && Hero()->cloneActive; ++i) Step();
  const std::string out = testing::internal::GetCapturedStdout();
  EXPECT_FALSE(Hero()->cloneActive);
  EXPECT_TRUE(Hero()->controllingPlayer);
  EXPECT_EQ(Occurrences(out, "PlayerBehaviour: level \"Library_2\": no object \"Clone_Tick\""), 1u)
      << out;
  EXPECT_EQ(Occurrences(out, "PlayerBehaviour: level \"Library_2\": no object \"Clone Timer\""), 1u)
      << out;
}

TEST_F(CloneInBareRoom, ACloneOnlySpriteShowsExactlyWhileTheCloneIsControlled) {
  Begin("Library_2", 2);
  Arm();
  SpriteRenderer* sign = FindObject("Clone_Sign")->GetComponent<SpriteRenderer>();
  Step();
  EXPECT_FALSE(sign->visible);
  Hero()->SwitchControl();  // the clone
  Step();
  EXPECT_TRUE(sign->visible);
  Hero()->SwitchControl();  // the hero
  Step();
  EXPECT_FALSE(sign->visible);
}

}  // namespace
