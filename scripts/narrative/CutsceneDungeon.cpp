// Cutscene: the last comic of the dungeon. A heartbeat in the dark, Corwin's hand on the
// lever, the trapdoor opening under the pursuer, the scream, the crash, and a last panel
// that grows until it fills the page. Then the way home; Escape goes there at once.
#include <algorithm>

#include "engine/InputSys.h"
#include "engine/Trace.h"
#include "graphics/SpriteRenderer.h"
#include "logic/Behaviour.h"
#include "objects/GameObject.h"
#include "objects/Level_Manager.h"
#include "objects/Transform.h"
#include "platform/Keys.h"
#include "scripts/kit/Cast.h"
#include "scripts/kit/LevelNames.h"
#include "scripts/narrative/ComicPieces.h"
#include "scripts/narrative/Cutscene.h"
#include "scripts/player/PlayerBehaviour.h"

namespace {

constexpr float kStep = 1.0f / 60.0f;
constexpr float kPanel0End = -2200.0f;
constexpr float kPanel0FadeUntil = -400.0f;  // panel 0 fades in while right of this
constexpr float kBlock1End = 1850.0f;
constexpr float kPanel2Towards = 1352.0f;
constexpr float kPanel2Held = 402.0f;
constexpr float kBlock3End = 760.0f;
constexpr float kTrapdoorSoundFrom = 900.0f;  // block 3 creaks while still this high
constexpr float kGrowAfter = 2.5f;            // seconds into the last step
constexpr float kFadeAfter = 5.0f;
constexpr float kGrowth = 100.0f;             // units a second

}  // namespace

using comic::Show;
using comic::XOf;
using comic::Y;

void Cutscene::ComicDungeonFinal() {
  const auto panel = comic::Indexed<5>(panels);
  const auto block = comic::Indexed<3>(blocks);  // the level's "block1" to "block3"
  switch (comicStep) {
    case 1:  // a heartbeat in the dark; the friend is gone to the trapdoor
      if (comicPhase == 0) {
        // The comic opens on its first step: say so, as every later step does.
        Trace("comic", "step 1 " + levelName);
        if (auto* hero = GetScript<PlayerBehaviour>(Player())) hero->DespawnClone();
        comicPhase = 1;
      }
      ComicSound("HeartBeatBuildUp.wav", true);
      Glide(panel[0], kPanel0End, Y(panel[0]));
      Glide(block[0], kBlock1End, Y(block[0]));
      if (XOf(panel[0]) > kPanel0FadeUntil) {
        FadeIn(panel[0], 50.0f);
      } else {
        FadeOut(panel[0], 90.0f);
        if (Alpha(panel[0]) == 0.0f) SetComicStep(2);
      }
      break;
    case 2:  // the hand on the lever
      if (comicPhase == 0) {
        ComicSound("Lever.wav", false);
        comicPhase = 1;
      }
      Glide(panel[1], XOf(panel[1]), 0.0f);
      FadeIn(panel[1], 70.0f);
      if (Y(panel[1]) >= 0.0f && Alpha(panel[1]) == 255.0f && Wait(0.5f)) SetComicStep(3);
      break;
    case 3:  // the trapdoor opening under him
      Show(panel[2], true);
      Show(block[2], true);
      if (Y(panel[2]) < kPanel2Held) Glide(panel[2], XOf(panel[2]), kPanel2Towards);
      if (Y(panel[2]) > kPanel2Held) panel[2]->GetComponent<Transform>()->position.y = kPanel2Held;
      Glide(block[2], XOf(block[2]), kBlock3End);
      if (Y(block[2]) >= kTrapdoorSoundFrom) ComicSound("TrapDoorOpen.wav", true);
      if (Y(panel[2]) >= kPanel2Held && Y(block[2]) <= kBlock3End && Wait(1.0f)) SetComicStep(4);
      break;
    case 4:  // the scream
      if (comicPhase == 0) {
        Show(panel[3], true);
        StopComicSound();
        ComicSound("Scream.wav", false);
        comicPhase = 1;
      }
      if (Wait(2.0f)) SetComicStep(5);
      break;
    case 5:  // the crash far below
      if (comicPhase == 0) {
        Show(block[1], true);
        ComicSound("BodyCrash.wav", false);
        comicPhase = 1;
      }
      if (Wait(1.5f)) SetComicStep(6);
      break;
    case 6:  // the last panel grows over the page; then home
      Show(panel[4], true);
      timer += kStep;
      if (timer > kGrowAfter && panel[4]) {
        glm::vec3& scale = panel[4]->GetComponent<Transform>()->scale;
        scale.x += kGrowth * kStep * 16.0f / 9.0f;
        scale.y += kGrowth * kStep;
      }
      if (timer > kFadeAfter) FadeOut(panel[4], 90.0f);
      if ((Alpha(panel[4]) == 0.0f || IsKeyReleased(keys::kEscape)) && !requested) {
        requested = true;
        RequestLevel(levels::kHomeRoomEnd);
        finished = true;
      }
      break;
    default:
      finished = true;
      break;
  }
}
