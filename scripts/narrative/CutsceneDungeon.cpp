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

using comic::Nth;
using comic::Show;
using comic::XOf;
using comic::Y;

void Cutscene::ComicDungeonFinal() {
  GameObject* panel0 = Nth(panels, 0);
  GameObject* panel1 = Nth(panels, 1);
  GameObject* panel2 = Nth(panels, 2);
  GameObject* panel3 = Nth(panels, 3);
  GameObject* panel4 = Nth(panels, 4);
  GameObject* block1 = Nth(blocks, 0);
  GameObject* block2 = Nth(blocks, 1);
  GameObject* block3 = Nth(blocks, 2);
  switch (comicStep) {
    case 1:  // a heartbeat in the dark; the friend is gone to the trapdoor
      if (comicPhase == 0) {
        // The comic opens on its first step: say so, as every later step does.
        Trace("comic", "step 1 " + levelName);
        if (auto* hero = GetScript<PlayerBehaviour>(Player())) hero->DespawnClone();
        comicPhase = 1;
      }
      ComicSound("HeartBeatBuildUp.wav", true);
      Glide(panel0, kPanel0End, Y(panel0));
      Glide(block1, kBlock1End, Y(block1));
      if (XOf(panel0) > kPanel0FadeUntil) {
        FadeIn(panel0, 50.0f);
      } else {
        FadeOut(panel0, 90.0f);
        if (Alpha(panel0) == 0.0f) SetComicStep(2);
      }
      break;
    case 2:  // the hand on the lever
      if (comicPhase == 0) {
        ComicSound("Lever.wav", false);
        comicPhase = 1;
      }
      Glide(panel1, XOf(panel1), 0.0f);
      FadeIn(panel1, 70.0f);
      if (Y(panel1) >= 0.0f && Alpha(panel1) == 255.0f && Wait(0.5f)) SetComicStep(3);
      break;
    case 3:  // the trapdoor opening under him
      Show(panel2, true);
      Show(block3, true);
      if (Y(panel2) < kPanel2Held) Glide(panel2, XOf(panel2), kPanel2Towards);
      if (Y(panel2) > kPanel2Held) panel2->GetComponent<Transform>()->position.y = kPanel2Held;
      Glide(block3, XOf(block3), kBlock3End);
      if (Y(block3) >= kTrapdoorSoundFrom) ComicSound("TrapDoorOpen.wav", true);
      if (Y(panel2) >= kPanel2Held && Y(block3) <= kBlock3End && Wait(1.0f)) SetComicStep(4);
      break;
    case 4:  // the scream
      if (comicPhase == 0) {
        Show(panel3, true);
        StopComicSound();
        ComicSound("Scream.wav", false);
        comicPhase = 1;
      }
      if (Wait(2.0f)) SetComicStep(5);
      break;
    case 5:  // the crash far below
      if (comicPhase == 0) {
        Show(block2, true);
        ComicSound("BodyCrash.wav", false);
        comicPhase = 1;
      }
      if (Wait(1.5f)) SetComicStep(6);
      break;
    case 6:  // the last panel grows over the page; then home
      Show(panel4, true);
      timer += kStep;
      if (timer > kGrowAfter && panel4) {
        glm::vec3& scale = panel4->GetComponent<Transform>()->scale;
        scale.x += kGrowth * kStep * 16.0f / 9.0f;
        scale.y += kGrowth * kStep;
      }
      if (timer > kFadeAfter) FadeOut(panel4, 90.0f);
      if ((Alpha(panel4) == 0.0f || IsKeyReleased(keys::kEscape)) && !requested) {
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
