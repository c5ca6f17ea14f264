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

using comic::Nth;
using comic::Show;
using comic::XOf;
using comic::Y;

void Cutscene::ComicLibraryRoof() {
  GameObject* panel0 = Nth(panels, 0);
  GameObject* panel1 = Nth(panels, 1);
  GameObject* panel2 = Nth(panels, 2);
  GameObject* panel3 = Nth(panels, 3);
  GameObject* panel4 = Nth(panels, 4);
  GameObject* panel5 = Nth(panels, 5);
  GameObject* block0 = Nth(blocks, 0);
  GameObject* block1 = Nth(blocks, 1);
  GameObject* block2 = Nth(blocks, 2);
  switch (comicStep) {
    case 1:  // the roof at night, seen for a moment
      if (comicPhase == 0) {
        FadeOut(block0, 120.0f);
        if (Alpha(block0) == 0.0f) comicPhase = 1;
      } else {
        FadeIn(block0, 120.0f);
        if (Alpha(block0) >= 200.0f) SetComicStep(2);
      }
      break;
    case 2:  // Corwin at the edge, the town below
      FadeIn(block0, 90.0f);
      if (comicPhase == 0) {
        FadeOut(block1, 90.0f);
        if (Alpha(block1) == 0.0f) comicPhase = 1;
      } else {
        FadeIn(block1, 90.0f);
        if (Alpha(block1) == 255.0f) SetComicStep(3);
      }
      break;
    case 3:  // close on him, rising into view
      Glide(panel1, XOf(panel1), 1000.0f);
      if (comicPhase == 0) {
        FadeIn(panel1, 70.0f);
        Show(block1, false);
        Show(block0, false);
        Show(panel0, false);
        if (Y(panel1) >= 0.0f) comicPhase = 1;
      } else {
        timer += 1.0f / 60.0f;
        FadeOut(panel1, 90.0f);
        if (Alpha(panel1) <= 50.0f) SetComicStep(4);
      }
      break;
    case 4:  // the wind over the roof
      Glide(panel1, XOf(panel1), 1000.0f);
      FadeOut(panel1, 90.0f);
      if (comicPhase == 0) {
        FadeIn(panel2, 70.0f);
        if (Alpha(panel2) == 255.0f) comicPhase = 1;
      } else {
        FadeOut(panel2, 120.0f);
        if (Alpha(panel2) <= 200.0f) SetComicStep(5);
      }
      break;
    case 5:  // he senses someone
      FadeOut(panel2, 120.0f);
      if (comicPhase == 0) {
        FadeIn(panel3, 120.0f);
        if (Alpha(panel3) == 255.0f) comicPhase = 1;
      } else if (comicPhase == 1) {
        if (Wait(0.15f)) comicPhase = 2;
      } else {
        FadeOut(panel3, 90.0f);
        if (Alpha(panel3) == 0.0f) {
          Show(block2, true);
          SetComicStep(6);
        }
      }
      break;
    case 6:  // the figure behind him
      Glide(block2, 1456.0f, 0.0f);
      Glide(panel4, 0.0f, 0.0f);
      if (comicPhase == 0) {
        FadeIn(panel4, 90.0f);
        if (Alpha(panel4) == 255.0f) comicPhase = 1;
      } else if (comicPhase == 1) {
        if (Wait(0.15f)) comicPhase = 2;
      } else {
        FadeOut(panel4, 120.0f);
        ComicSound("CloneSound1.wav", true);
        if (Alpha(panel4) <= 50.0f) {
          StopComicSound();
          SetComicStep(7);
        }
      }
      break;
    case 7:  // the push; its sound plays once, from the moment the panel is half drawn
      FadeOut(panel4, 120.0f);
      if (comicPhase < 2) {
        FadeIn(panel5, 120.0f);
        if (comicPhase == 0 && Alpha(panel5) >= kPushAlpha) {
          ComicSound("PushPlayer.wav", false);
          comicPhase = 1;
        }
        if (comicPhase == 1 && Alpha(panel5) == 255.0f) comicPhase = 2;
      } else {
        FadeOut(panel5, 90.0f);
        if (Alpha(panel5) == 0.0f) {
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
