// The three scenes of the ending at home: weeks later in the bedroom ("weeks" caption, the
// leaflets put away, a while at the window), the evening in front of the television, and
// the last dream with the clone. Their rows list only the hero as cast: every other
// partner is a prop that a scene can do without (one diagnostic, the beat that needs it
// does nothing, a wait on it counts as done), so these scenes always reach their end or
// their level request.
#include <algorithm>

#include "engine/FixedStep.h"
#include "graphics/SpriteRenderer.h"
#include "graphics/TextRenderer.h"
#include "logic/Behaviour.h"
#include "objects/GameObject.h"
#include "objects/LevelTransitor.h"
#include "objects/Level_Manager.h"
#include "scripts/kit/LevelNames.h"
#include "scripts/narrative/CinematicEvent.h"
#include "scripts/player/PlayerBehaviour.h"
#include "sound/SoundComponent.h"

namespace {

// "Home_Room_End"
constexpr float kCaptionHold = 3.5f;          // seconds before "weeks" fades
constexpr float kCaptionFade = 100.0f / 60.0f;  // alpha a step (100 a second)
constexpr float kFirstLineAt = 1.5f;
constexpr float kTurnAt = 1.8f;
constexpr float kWalkAt = 2.0f;
constexpr float kWindowUntil = 3.7f;

// "Home_Living_End"
constexpr float kChannelsFor = 2.5f;

// "Home_Living_Somnel_End"
constexpr float kGoodbyeHold = 1.2f;
constexpr float kCoverRise = 4.0f / 3.0f;  // alpha a step

SpriteRenderer* SpriteOf(GameObject* object) {
  return object ? object->FindComponent<SpriteRenderer>() : nullptr;
}

}  // namespace

GameObject* CinematicEvent::Prop(const char* name, const char* without) {
  GameObject* found = FindObject(name);
  if (!found) Report(std::string("no object \"") + name + "\"; " + without);
  return found;
}

// ---- "Home_Room_End" ----

// The black caption card holds the bars back: 3.5 s, then it fades, and its end is the
// scene's first beat. Without the card there is nothing to wait for.
bool CinematicEvent::HoldBarsWeeks() {
  if (step > 0) return false;
  GameObject* weeks = Prop("weeks", "the caption counts as faded");
  SpriteRenderer* card = SpriteOf(weeks);
  if (!card || card->color.a <= 0.0f) {
    if (card) card->color.a = 0.0f;
    timer = 0.0f;
    lineShown = secondLineShown = false;
    Advance();
    return false;
  }
  timer += kFixedStep;
  if (timer <= kCaptionHold) return true;
  TextRenderer* words = weeks->FindComponent<TextRenderer>();
  card->color.a -= kCaptionFade;
  if (words) words->color.a = std::max(0.0f, words->color.a - kCaptionFade);
  // A float falling by 5/3 does not land on 0: the fade ends at or below it.
  if (card->color.a <= 0.0f) {
    card->color.a = 0.0f;
    if (words) words->color.a = 0.0f;
    timer = 0.0f;
    lineShown = secondLineShown = false;
    Advance();
  }
  return true;
}

void CinematicEvent::SceneHomeRoomEnd() {
  PlayerBehaviour* hero = Hero();
  switch (step) {
    case 1:
      // The timer stands while the line is read, so he turns and walks a moment after.
      if (!lineShown) {
        timer += kFixedStep;
        if (timer < kFirstLineAt) return;
        ShowText("scene 0");
        lineShown = true;
        return;
      }
      if (TextShowing()) return;
      if (SpriteRenderer* papers = SpriteOf(Prop("Papers", "no leaflets to put away"))) papers->visible = false;
      timer += kFixedStep;
      if (timer > kTurnAt && timer <= kWalkAt && hero) {
        SpriteRenderer* sprite = hero->owner->GetComponent<SpriteRenderer>();
        if (sprite->GetName() != "player_side_sleepwear") sprite->SetTexture("player_side_sleepwear", true);
      }
      if (timer > kWalkAt) HeroWalk(PlayerBehaviour::kWalkRight);  // to Node_A
      return;
    case 2:
      timer += kFixedStep;
      if (timer <= kWindowUntil) {
        if (hero) {
          SpriteRenderer* sprite = hero->owner->GetComponent<SpriteRenderer>();
          if (sprite->GetName() != "player_back_sleepwear") sprite->SetTexture("player_back_sleepwear", true);
        }
        HeroWalk(PlayerBehaviour::kWalkStop);
        return;
      }
      if (!secondLineShown) {
        ShowText("scene 1");
        secondLineShown = true;
        return;
      }
      if (!TextShowing()) HeroWalk(PlayerBehaviour::kWalkDown);  // to Node_B
      return;
    case 3:
      HeroStop();
      return;
    case 4:
      timer = 0.0f;
      HeroWalk(PlayerBehaviour::kWalkRight);  // to Node_C
      return;
    case 5:
      HeroWalk(PlayerBehaviour::kWalkStop);
      barsOut = true;
      return;
    default:
      return;
  }
}

// ---- "Home_Living_End" ----

void CinematicEvent::SceneHomeLivingEnd() {
  switch (step) {
    case 0:
      ShowText("scene 2");
      Advance();
      return;
    case 1:
      if (!TextShowing()) HeroWalk(PlayerBehaviour::kWalkRight);  // to Node_D
      return;
    case 2:
      HeroStop();
      return;
    case 3:
      HeroWalk(PlayerBehaviour::kWalkUp);  // to Node_E
      return;
    case 4: {
      HeroWalk(PlayerBehaviour::kWalkStop);
      if (SpriteRenderer* sprite = SpriteOf(Actor(0))) sprite->visible = false;
      if (SpriteRenderer* seated = SpriteOf(Prop("player_sprite", "he is not shown seated"))) seated->visible = true;
      GameObject* manager = Prop("SoundManager", "the channels skip in silence");
      SoundComponent* tv = manager ? manager->FindComponent<SoundComponent>() : nullptr;
      if (tv && !tv->IsPlaying()) tv->PlaySound("TV_SkippingChannels.wav");
      timer += kFixedStep;
      if (timer <= kChannelsFor) return;
      if (tv) tv->Stop();
      if (GameObject* hero = Actor(0))
        if (SoundComponent* own = hero->FindComponent<SoundComponent>()) own->PlaySound("TV_WhiteNoise.wav");
      if (SpriteRenderer* eyes = SpriteOf(Prop("SleepAnim", "his eyes close at once"))) eyes->play = true;
      timer = 0.0f;
      Advance();
      return;
    }
    case 5: {
      SpriteRenderer* eyes = SpriteOf(Prop("SleepAnim", "his eyes close at once"));
      if (!eyes || !eyes->play) Advance();
      return;
    }
    case 6:
      // Requested once; the switch at the end of the frame takes him away before the
      // bars are out, so this scene prints no end.
      if (!barsOut) RequestLevel(levels::kHomeLivingSomnelEnd);
      barsOut = true;
      return;
    default:
      return;
  }
}

// ---- "Home_Living_Somnel_End" ----

// The bars wait while his eyes open.
bool CinematicEvent::HoldBarsEyes() {
  if (barsOut) return false;
  SpriteRenderer* eyes = SpriteOf(Prop("SleepAnim", "his eyes are open at once"));
  return eyes && eyes->play;
}

void CinematicEvent::SceneHomeLivingSomnelEnd() {
  switch (step) {
    case 0:
      ShowText("scene 3");
      SetPortrait("CloneFace");
      Advance();
      return;
    case 1:
      if (TextShowing()) return;
      timer += kFixedStep;
      if (timer <= kGoodbyeHold) return;
      timer = 0.0f;
      Advance();
      return;
    case 2: {
      // The scene raises the cover itself: the room's start did not fade in through it.
      SpriteRenderer* cover = SpriteOf(Prop("LevelTransitor", "the room does not fade out"));
      if (cover) cover->color.a = std::min(255.0f, cover->color.a + kCoverRise);
      if (!cover || cover->color.a >= 255.0f) Advance();
      return;
    }
    case 3:
      if (!barsOut) RequestLevel(levels::kEnding);
      barsOut = true;
      return;
    default:
      return;
  }
}
