// The last dream's scenes. "Courtyard_After": the shadow rises behind the fountain and
// taunts the hero, then glides away while his caged friend pleads; once the cage is open,
// the shadow shows itself again and sinks below, and the two walk off together.
// "ClassRoom_somnel_After": in the dark, a line for what the hero knows and a walk into
// the room; with the lights on, a warm flash into the memory ("ClassRoom_Past"), where the
// bully shoves him. Every glide and fade ends on an "at or past" test and clamps, so no
// frame time can step over an end and leave the hero frozen.
#include <algorithm>

#include "engine/Trace.h"
#include "graphics/Camera.h"
#include "graphics/SpriteRenderer.h"
#include "logic/Behaviour.h"
#include "objects/GameObject.h"
#include "objects/LevelTransitor.h"
#include "objects/Level_Manager.h"
#include "objects/Transform.h"
#include "physics/BoxCollider.h"
#include "physics/RigidBody.h"
#include "scripts/kit/LevelNames.h"
#include "scripts/narrative/CinematicEvent.h"
#include "scripts/narrative/Ghost_Walk.h"
#include "scripts/player/PlayerBehaviour.h"
#include "scripts/rooms/dream/DreamRecord.h"
#include "scripts/rooms/school/School_Data.h"

namespace {

// Plays the scenes as state machines: each call runs the case for the current step, and a beat
// either repeats on the next call or moves on through Advance. Beats share timer, so one that
// counts with it has to leave it at zero for the next. A missing actor or sprite is mostly skipped
// over or counted as finished, which keeps a scene from waiting on it. The last beat sets barsOut,
// which both ends the scene and stops that beat from running twice.
enum CourtyardActor { kHero, kBoss, kBossTemp, kFriend, kPoint0, kPoint1 };
// Index 2 is the camera's target and the hero's landing spot in the lit classroom, but the bully
// in the memory.
enum FlashActor { kFlashHero, kFlash, kThird };  // kThird: "campos" or "Npc_2"

constexpr float kRiseTo = -346.8f;      // "Boss_temp" behind the fountain
constexpr float kRiseStep = 2.0f;
constexpr float kBossAppearX = 0.0f;    // the second scene's shadow
constexpr float kBossAppearY = 303.5f;
constexpr float kBossSinkTo = 90.5f;
// At 60 steps a second this is 80 units a second. The 213 units from 303.5 down to 90.5 take 160
// steps, the last one cut short by the clamp.
constexpr float kBossSinkStep = 4.0f / 3.0f;
constexpr float kGatherY = 180.0f;
constexpr float kHeroSpotX = 55.0f;     // the two friends side by side
constexpr float kFriendSpotX = -36.5f;
constexpr float kSpotY = -380.0f;
constexpr float kParkX = -712.5f;       // the first scene's stops, out of every walk
constexpr float kParkY = -427.0f;
constexpr float kFriendPush = 30.0f;    // velocity added per step while he walks
// A full fade of 255 takes 192 steps, a little over three seconds.
constexpr float kFlashStep = 4.0f / 3.0f;

SpriteRenderer* SpriteOf(GameObject* object) {
  return object ? object->FindComponent<SpriteRenderer>() : nullptr;
}

Transform* Place(GameObject* object) {
  return object ? object->FindComponent<Transform>() : nullptr;
}

// Writes the position to the RigidBody as well as the Transform, so the two agree after a jump. z
// is left alone, and an object without a Transform is not moved at all.
void PutAt(GameObject* object, float x, float y) {
  Transform* t = Place(object);
  if (!t) return;
  t->position.x = x;
  t->position.y = y;
  if (RigidBody* body = object->FindComponent<RigidBody>()) body->position = {x, y};
}

void SetSolid(GameObject* object, bool body, bool box) {
  if (!object) return;
  if (RigidBody* b = object->FindComponent<RigidBody>()) b->active = body;
  if (BoxCollider* c = object->FindComponent<BoxCollider>()) c->active = box;
}

void Show(GameObject* object, const char* picture, bool animation) {
  if (SpriteRenderer* sprite = SpriteOf(object)) sprite->SetTexture(picture, animation);
}

// Changes a sprite's alpha by delta, clamped to 0..255; true once it has reached the end
// it moves towards.
bool FadeBy(GameObject* object, float delta) {
  SpriteRenderer* sprite = SpriteOf(object);
  // No sprite counts as a finished fade, otherwise a beat waiting for the result would never end.
  if (!sprite) return true;
  sprite->color.a = std::clamp(sprite->color.a + delta, 0.0f, 255.0f);
  return delta > 0.0f ? sprite->color.a >= 255.0f : sprite->color.a <= 0.0f;
}

void FriendStops(GameObject* friendObject, const char* picture) {
  SpriteRenderer* sprite = SpriteOf(friendObject);
  if (!sprite) return;
  sprite->play = false;
  sprite->RestartAnimation();
  sprite->SetTexture(picture, true);
  // Cleared again after the new picture is set, so the friend stands still whatever SetTexture
  // does to play.
  sprite->play = false;
}

// Adds to the velocity instead of setting it, so the push builds up with each call and a beat has
// to call this on every step of the walk.
void FriendWalks(GameObject* friendObject, float dx, float dy) {
  if (SpriteRenderer* sprite = SpriteOf(friendObject)) sprite->play = true;
  if (RigidBody* body = friendObject ? friendObject->FindComponent<RigidBody>() : nullptr) {
    body->mass = 1.0f;
    body->velocity.x += dx;
    body->velocity.y += dy;
  }
}

}  // namespace

// ---- "Courtyard_After" ----

void CinematicEvent::SceneCourtyardAfter() {
  // Both scenes use the same cast and the same step numbers, with different meanings; secondScene
  // alone decides which one a step belongs to.
  if (secondScene)
    CourtyardSecond();
  else
    CourtyardFirst();
}

void CinematicEvent::CourtyardFirst() {
  Camera* view = View();
  switch (step) {
    // The walking beats have no Advance in their case, so their length is not decided here.
    case 0:
      HeroWalk(PlayerBehaviour::kWalkLeft);
      break;
    case 1:
    case 11:
    case 13:
    case 15:
      HeroStop();
      break;
    case 2:
    case 10:
      HeroWalk(PlayerBehaviour::kWalkDown);
      break;
    case 3:
      HeroWalk(PlayerBehaviour::kWalkStop);
      if (Wait(0.5f)) {
        HeroSound("Electric_Startle.wav");
        Advance();
      }
      break;
    case 4:
      if (PanTo(Actor(kBoss))) Advance();
      break;
    case 5: {
      timer += 1.0f / 60.0f;
      // timer is not reset while the shadow rises, so this half second is waited for once and the
      // later steps go straight to the movement.
      if (timer <= 0.5f) break;
      if (view) view->focus = Actor(kBoss);
      Transform* rising = Place(Actor(kBossTemp));
      if (rising && rising->position.y < kRiseTo) {
        // From -350 the first step gives -348 and the second would give -346, which min holds at
        // -346.8. The step that arrives falls through to the dialogue instead of breaking.
        rising->position.y = std::min(rising->position.y + kRiseStep, kRiseTo);
        if (rising->position.y < kRiseTo) break;
      }
      if (SpriteRenderer* sprite = SpriteOf(Actor(kBossTemp))) {
        sprite->play = false;
        sprite->RestartAnimation();
      }
      Dialogue(3);
      SetPortrait("BossFace");
      timer = 0.0f;
      Advance();
      break;
    }
    case 6:
      if (TextShowing()) break;
      if (SpriteRenderer* sprite = SpriteOf(Actor(kBossTemp))) {
        sprite->SetTexture("Boss_dissapear", true);
        sprite->play = true;
        // Without looping, play can drop to false when the animation ends, and the next beat waits
        // for exactly that.
        sprite->loop = false;
      }
      HeroSound("GhostAppear.wav");
      Advance();
      break;
    case 7: {
      SpriteRenderer* dissolving = SpriteOf(Actor(kBossTemp));
      if (dissolving && dissolving->play) {
        // The real shadow fades in behind the dissolving one: from 0 it reaches 120, 240 and then
        // 255 in three steps.
        FadeBy(Actor(kBoss), 120.0f);
        break;
      }
      // Completes the fade in one step if the animation ended before it did, so the shadow is
      // opaque before it starts to walk.
      FadeBy(Actor(kBoss), 255.0f);
      if (dissolving) dissolving->visible = false;
      if (!Wait(0.5f)) break;
      if (auto* walker = GetScript<Ghost_Walk>(Actor(kBoss))) walker->walking = true;
      Advance();
      break;
    }
    case 8: {
      auto* walker = GetScript<Ghost_Walk>(Actor(kBoss));
      // walking was set by the beat before; the scene holds here until it is false again, then for
      // another 1.2 seconds. A missing walker skips the first wait only.
      if (walker && walker->walking) break;
      if (!Wait(1.2f)) break;
      if (view) {
        // The shadow is let go and the arrival flag cleared before the next beat pans back to the
        // hero.
        view->focus = nullptr;
        view->arrived = false;
      }
      Advance();
      break;
    }
    case 9:
      if (PanTo(Actor(kHero))) {
        if (view) view->focus = Actor(kHero);
        Advance();
      }
      break;
    case 12:
      HeroWalk(PlayerBehaviour::kWalkRight);
      break;
    case 14:
      HeroWalk(PlayerBehaviour::kWalkUp);
      break;
    case 16:
      Dialogue(2);
      SetPortrait("CloneFace");
      Advance();
      break;
    default:
      // Holds until the last dialogue is read; after barsOut is set the rest is not repeated.
      if (TextShowing() || barsOut) break;
      ReleaseCamera();
      for (GameObject* point : {Actor(kPoint0), Actor(kPoint1)})
        if (Transform* t = Place(point)) t->position = {kParkX, kParkY, 1.0f};
      barsOut = true;
      break;
  }
}

void CinematicEvent::CourtyardSecond() {
  Camera* view = View();
  GameObject* friendObject = Actor(kFriend);
  switch (step) {
    case 0: {
      Dialogue(0);
      SetPortrait("CloneFace");
      GameObject* blocker = FindObject("Stairs_");
      // A missing object is reported, but the scene goes on.
      if (!blocker) Report("no object \"Stairs_\"; the stairs stay blocked");
      SetSolid(blocker, false, false);
      GameObject* walkIn = FindObject("Stairs");
      if (!walkIn) Report("no object \"Stairs\"; its remark stays");
      if (walkIn)
        if (BoxCollider* box = walkIn->FindComponent<BoxCollider>()) box->active = false;
      PutAt(Actor(kBoss), kBossAppearX, kBossAppearY);
      if (SpriteRenderer* boss = SpriteOf(Actor(kBoss))) {
        // The first scene may have left the shadow hidden or transparent, so both are set before
        // it is shown in its new place.
        boss->visible = true;
        boss->color.a = 255.0f;
      }
      if (SpriteRenderer* temp = SpriteOf(Actor(kBossTemp))) temp->visible = true;
      Advance();
      break;
    }
    case 1:
    case 6:
      if (!TextShowing()) Advance();
      break;
    case 2:
      Show(friendObject, "clone_back", true);
      // timer keeps growing during the pan and is cleared only after it, which is why the sound
      // below tests for the step that crosses one second.
      timer += 1.0f / 60.0f;
      if (timer <= 1.0f) break;
      if (timer - 1.0f / 60.0f <= 1.0f) HeroSound("Electric_Startle.wav");  // once, as the pan starts
      if (!PanTo(Actor(kBoss))) break;
      // The friends are placed side by side only once the pan to the shadow is complete.
      PutAt(Actor(kHero), kHeroSpotX, kSpotY);
      PutAt(friendObject, kFriendSpotX, kSpotY);
      timer = 0.0f;
      Advance();
      break;
    case 3: {
      timer += 1.0f / 60.0f;
      if (timer <= 0.5f) break;
      if (view) view->focus = Actor(kBoss);
      Transform* boss = Place(Actor(kBoss));
      if (boss) boss->position.y = std::max(boss->position.y - kBossSinkStep, kBossSinkTo);
      // Breaks until the clamp has put the shadow exactly on kBossSinkTo; without a shadow the
      // beat goes on at once.
      if (boss && boss->position.y > kBossSinkTo) break;
      if (Transform* temp = Place(Actor(kBossTemp))) {
        // The gathering picture takes the shadow's x, or its starting x if there is no shadow, but
        // a fixed height.
        temp->position.x = boss ? boss->position.x : kBossAppearX;
        temp->position.y = kGatherY;
      }
      if (SpriteRenderer* sprite = SpriteOf(Actor(kBossTemp))) {
        sprite->SetTexture("Boss_reappear", true);
        sprite->RestartAnimation();
        sprite->play = true;
        sprite->loop = false;
        sprite->visible = true;
      }
      HeroSound("GhostAppear.wav");
      timer = 0.0f;
      Advance();
      break;
    }
    case 4: {
      // From 255, steps of 40 reach 0 on the seventh. The fade, the animation and the pause of 0.8
      // seconds are passed in that order; once transparent, the shadow passes this test on every
      // later step.
      if (!FadeBy(Actor(kBoss), -40.0f)) break;
      SpriteRenderer* gathering = SpriteOf(Actor(kBossTemp));
      if (gathering && gathering->play) break;
      if (!Wait(0.8f)) break;
      if (view) {
        view->focus = nullptr;
        view->arrived = false;
      }
      Advance();
      break;
    }
    case 5:
      if (!PanTo(Actor(kHero))) break;
      if (view) view->focus = Actor(kHero);
      Dialogue(1);
      SetPortrait("CloneFace");
      if (SpriteRenderer* hero = SpriteOf(Actor(kHero))) {
        hero->SetTexture("player_side", true);
        hero->flipX = true;
      }
      Show(friendObject, "clone_side", true);
      Advance();
      break;
    case 7:
      HeroWalk(PlayerBehaviour::kWalkRight);
      FriendWalks(friendObject, kFriendPush, 0.0f);
      break;
    case 8:
    case 10:
      HeroStop();
      // Zero tells the next beat that it is on its first step.
      timer = 0.0f;
      break;
    case 9:
      // The exact comparison works because timer was assigned zero, not counted down to it. It
      // makes the friend stop and change picture once, before the count starts.
      if (timer == 0.0f) FriendStops(friendObject, "clone_front");
      timer += 1.0f / 60.0f;
      // The hero sets off at once and the friend follows on the 14th step, as 13/60 is about 0.217
      // and 14/60 about 0.233.
      if (timer > 0.23f) FriendWalks(friendObject, 0.0f, -kFriendPush);
      HeroWalk(PlayerBehaviour::kWalkDown);
      break;
    case 11:
      if (timer == 0.0f) FriendStops(friendObject, "clone_side");
      timer += 1.0f / 60.0f;
      if (timer > 0.2f) FriendWalks(friendObject, kFriendPush, 0.0f);
      HeroWalk(PlayerBehaviour::kWalkRight);
      break;
    default:
      if (barsOut) break;
      if (SpriteRenderer* sprite = SpriteOf(friendObject)) {
        sprite->play = false;
        sprite->RestartAnimation();
      }
      ReleaseCamera();
      barsOut = true;
      timer = 0.0f;
      break;
  }
}

// ---- "ClassRoom_somnel_After" ----

bool CinematicEvent::LightsOff() {
  SpriteRenderer* dark = SpriteOf(FindObject("lightoff"));
  // A missing "lightoff" object or sprite counts as lights on.
  return dark && dark->visible;
}

// In the dark the bars stay out of sight: the scene counts as framed at once, and its end
// gives control straight back.
bool CinematicEvent::HoldBarsLightOff() {
  // False leaves the bars to the caller; true means they have been dealt with here.
  if (!LightsOff()) return false;
  if (!barsOut) {
    barsIn = true;
    return true;
  }
  EndScene();
  // Cleared after the end so that the next entry takes the branch above and is framed again.
  barsOut = false;
  Trace("scene", "end " + levelName);
  return true;
}

void CinematicEvent::SceneClassRoomSomnelAfter() {
  // Tested on every call, and both branches read the same step.
  if (LightsOff())
    DarkClassroom();
  else
    LightsOn();
}

void CinematicEvent::DarkClassroom() {
  switch (step) {
    case 0: {
      // Without a record all three facts are false, so the hero gets the opening dialogue, as if
      // he had tried nothing.
      School_Data* record = DreamRecord();
      const bool breaker = record && record->breakerTried;
      const bool first = record && record->laptop1Unplugged;
      const bool second = record && record->laptop2Unplugged;
      if (!breaker && !first && !second) {
        Dialogue(0);
        HeroSound("SwitchRepeat.wav");
      } else if (breaker && !first && !second) {
        ShowText("B 0");
      } else if ((first && !second) || (breaker && second && !first)) {
        // The first laptop alone, with or without the breaker, gives this line, and so do the
        // breaker and the second laptop together. With both laptops unplugged no text is asked
        // for.
        ShowText("C 0");
      }
      Advance();
      break;
    }
    case 1:
      if (!TextShowing()) HeroWalk(PlayerBehaviour::kWalkDown);
      break;
    default:
      if (barsOut) break;
      HeroWalk(PlayerBehaviour::kWalkStop);
      // HoldBarsLightOff sees this flag and ends the scene.
      barsOut = true;
      triggered = false;  // every entry into the doorway plays it again
      break;
  }
}

bool CinematicEvent::FadeFlashback(float delta) { return FadeBy(Actor(kFlash), delta); }

void CinematicEvent::LightsOn() {
  switch (step) {
    case 0:
      // The result is ignored because the flash only has to start during the pan; the next beat
      // waits for the rest. If the pan outlasts the fade, that beat passes on its first step.
      FadeFlashback(kFlashStep);
      if (PanTo(Actor(kThird))) Advance();
      break;
    case 1:
      if (FadeFlashback(kFlashStep)) Advance();
      break;
    default: {
      // The scene ends by leaving: no "scene end", and the hero stays frozen until the
      // "bully" dialogue after the return is read (Update's release).
      ReleaseCamera();
      PlaceBars(barRestY);
      // The usual end is skipped, so the scene's state is put back by hand before the room is
      // left.
      running = barsIn = false;
      timer = 0.0f;
      // Switches off the owner's own box, so the hero cannot set the scene off by touching it
      // again.
      if (BoxCollider* box = owner->FindComponent<BoxCollider>()) box->active = false;
      if (SpriteRenderer* flash = SpriteOf(Actor(kFlash))) flash->visible = false;
      // The hero is set down where the camera panned to.
      if (Transform* spot = Place(Actor(kThird))) PutAt(Actor(kFlashHero), spot->position.x, spot->position.y);
      // The memory opens with its own flash fading out, so the transition's fade is left out.
      if (LevelTransitor* transitor = Transitor()) transitor->noFadeIn = true;
      RequestLevel(levels::kClassRoomPast);
      dialogueRequest = true;
      awaitingReturn = true;
      break;
    }
  }
}

// ---- "ClassRoom_Past" ----

// Beats 1-4 and 7-10: the bully's jiggle every 0.2 s; the push on the beat given.
void CinematicEvent::Jiggle(bool withSound, int pushStep) {
  // Until the 0.2 seconds are up nothing moves; after that the whole beat happens in one step.
  if (!Wait(0.2f)) return;
  // Odd steps go up 2 and even ones down 2, so steps 1 to 4 and 7 to 10 each bring the bully back
  // to where he began.
  if (Transform* bully = Place(Actor(kThird))) bully->position.y += (step % 2 == 1) ? 2.0f : -2.0f;
  if (step == pushStep) {
    // Steps 3 and 9 each push the hero 10 units, 20 in all, and unlike the bully's jiggle the push
    // is not undone. PutAt moves his body along with the picture.
    if (Transform* hero = Place(Actor(kFlashHero))) PutAt(Actor(kFlashHero), hero->position.x, hero->position.y + 10.0f);
  }
  if (withSound) HeroSound("Shuffle.wav");
  Advance();
}

void CinematicEvent::SceneClassRoomPast() {
  switch (step) {
    case 0: {
      // The fade runs before the alpha is read, so the sound test sees this step's value.
      const bool done = FadeFlashback(-kFlashStep);
      SpriteRenderer* flash = SpriteOf(Actor(kFlash));
      if (flash && flash->color.a > 0.0f && flash->color.a < 20.0f) HeroSound("Rewind1.wav");
      if (done) Advance();
      break;
    }
    case 1:
    case 2:
    case 3:
    case 4:
      Jiggle(false, 3);
      break;
    case 5:
      Dialogue(0);
      SetPortrait("ClassroomNPC5");
      Advance();
      break;
    case 6:
      if (!TextShowing()) Advance();
      break;
    case 7:
    case 8:
    case 9:
    case 10:
      Jiggle(true, 9);
      break;
    default:
      if (barsOut) break;
      timer += 1.0f / 60.0f;
      // timer stays past 1.5 while the flash rises, so the pause is not repeated between fade
      // steps.
      if (timer <= 1.5f) break;
      if (!FadeFlashback(kFlashStep)) break;
      // Set before the request, so the return to the classroom is asked for once.
      barsOut = true;
      timer = 0.0f;
      RequestLevel(levels::kClassRoomSomnelAfter);
      break;
  }
}
