// Cutscene: the roof comic of the dream library. Corwin on the roof at night, the town
// below, someone behind him, the push; then he wakes in the reading room. The page is
// shown at load, so the comic runs from the level's first step; Escape jumps to the end.
#include "graphics/SpriteRenderer.h"
#include "objects/GameObject.h"
#include "objects/Level_Manager.h"
#include "objects/Transform.h"
#include "scripts/narrative/ComicPieces.h"
#include "scripts/narrative/Cutscene.h"
#include "scripts/kit/LevelNames.h"

namespace {

constexpr const char* kWakeUp = levels::kLibrary2After;
// "PushPlayer.wav" starts once panel 5 is this opaque.
constexpr float kPushAlpha = 148.0f;

}  // namespace

using comic::Show;
using comic::XOf;
using comic::Y;

void Cutscene::ComicLibraryRoof() {
  const auto panel = comic::Indexed<6>(panels);
  const auto block = comic::Indexed<3>(blocks);
  switch (comicStep) {
    case 1:  // the roof at night, seen for a moment
      if (comicPhase == 0) {
        FadeOut(block[0], 120.0f);
        if (Alpha(block[0]) == 0.0f) comicPhase = 1;
      } else {
        FadeIn(block[0], 120.0f);
        if (Alpha(block[0]) >= 200.0f) SetComicStep(2);
      }
      break;
    case 2:  // Corwin at the edge, the town below
      FadeIn(block[0], 90.0f);
      if (comicPhase == 0) {
        FadeOut(block[1], 90.0f);
        if (Alpha(block[1]) == 0.0f) comicPhase = 1;
      } else {
        FadeIn(block[1], 90.0f);
        if (Alpha(block[1]) == 255.0f) SetComicStep(3);
      }
      break;
    case 3:  // close on him, rising into view
      Glide(panel[1], XOf(panel[1]), 1000.0f);
      if (comicPhase == 0) {
        FadeIn(panel[1], 70.0f);
        Show(block[1], false);
        Show(block[0], false);
        Show(panel[0], false);
        if (Y(panel[1]) >= 0.0f) comicPhase = 1;
      } else {
        timer += 1.0f / 60.0f;
        FadeOut(panel[1], 90.0f);
        if (Alpha(panel[1]) <= 50.0f) SetComicStep(4);
      }
      break;
    case 4:  // the wind over the roof
      Glide(panel[1], XOf(panel[1]), 1000.0f);
      FadeOut(panel[1], 90.0f);
      if (comicPhase == 0) {
        FadeIn(panel[2], 70.0f);
        if (Alpha(panel[2]) == 255.0f) comicPhase = 1;
      } else {
        FadeOut(panel[2], 120.0f);
        if (Alpha(panel[2]) <= 200.0f) SetComicStep(5);
      }
      break;
    case 5:  // he senses someone
      FadeOut(panel[2], 120.0f);
      if (comicPhase == 0) {
        FadeIn(panel[3], 120.0f);
        if (Alpha(panel[3]) == 255.0f) comicPhase = 1;
      } else if (comicPhase == 1) {
        if (Wait(0.15f)) comicPhase = 2;
      } else {
        FadeOut(panel[3], 90.0f);
        if (Alpha(panel[3]) == 0.0f) {
          Show(block[2], true);
          SetComicStep(6);
        }
      }
      break;
    case 6:  // the figure behind him
      Glide(block[2], 1456.0f, 0.0f);
      Glide(panel[4], 0.0f, 0.0f);
      if (comicPhase == 0) {
        FadeIn(panel[4], 90.0f);
        if (Alpha(panel[4]) == 255.0f) comicPhase = 1;
      } else if (comicPhase == 1) {
        if (Wait(0.15f)) comicPhase = 2;
      } else {
        FadeOut(panel[4], 120.0f);
        ComicSound("CloneSound1.wav", true);
        if (Alpha(panel[4]) <= 50.0f) {
          StopComicSound();
          SetComicStep(7);
        }
      }
      break;
    case 7:  // the push; its sound plays once, from the moment the panel is half drawn
      FadeOut(panel[4], 120.0f);
      if (comicPhase < 2) {
        FadeIn(panel[5], 120.0f);
        if (comicPhase == 0 && Alpha(panel[5]) >= kPushAlpha) {
          ComicSound("PushPlayer.wav", false);
          comicPhase = 1;
        }
        if (comicPhase == 1 && Alpha(panel[5]) == 255.0f) comicPhase = 2;
      } else {
        FadeOut(panel[5], 90.0f);
        if (Alpha(panel[5]) == 0.0f) {
          StopComicSound();
          SetComicStep(8);
        }
      }
      break;
    default:  // he wakes in the reading room, asked for once
      finished = true;
      if (!requested) {
        requested = true;
        RequestLevel(kWakeUp);
      }
      break;
  }
}
