// Cutscene: the comic machinery shared by the comic levels (fades, glides, the Escape
// jump, the sounds, the end of the comic) and the split of "School_Floor_2".
#include <cmath>
#include <string>

#include "engine/InputSys.h"
#include "engine/Trace.h"
#include "graphics/SpriteRenderer.h"
#include "logic/Behaviour.h"
#include "objects/GameObject.h"
#include "objects/Level_Manager.h"
#include "objects/Transform.h"
#include "platform/Keys.h"
#include "scripts/narrative/ComicPieces.h"
#include "scripts/narrative/Cutscene.h"
#include "scripts/player/PlayerBehaviour.h"
#include "sound/SoundComponent.h"

using comic::Show;
using comic::SpriteOf;

namespace {

constexpr float kStep = 1.0f / 60.0f;
constexpr float kSnapRadius = 5.0f;  // a glide this close to its target snaps onto it

bool Visible(GameObject* object) {
  SpriteRenderer* sprite = SpriteOf(object);
  return sprite && sprite->visible;
}

}  // namespace

void Cutscene::SetComicStep(int n) {
  if (n == comicStep) return;
  comicStep = n;
  comicPhase = 0;
  Trace("comic", "step " + std::to_string(n) + " " + levelName);
}

// One comic step per logic step while the comic shows. A comic that lacks a piece ends at
// once, as Escape would, so the hero is never left frozen in front of nothing. A comic
// whose page is shown at load (the roof's) runs without a trigger.
void Cutscene::StepComic() {
  const Branch* branch = BranchFor(levelName);
  if (!branch || finished || (!started && !Visible(comicBackground))) return;
  const bool complete = ComicComplete();
  if (complete && !Visible(comicBackground)) return;
  if (!complete || IsKeyReleased(keys::kEscape)) SetComicStep(branch->lastComicStep);
  if (branch->comicSteps) (this->*branch->comicSteps)();
  else finished = true;
  if (finished) EndComic();
}

void Cutscene::EndComic() {
  Trace("comic", "end " + levelName);
  timer = 0.0f;
  done = true;
  Show(comicBackground, false);
  for (GameObject* block : blocks) Show(block, false);
  for (GameObject* panel : panels) Show(panel, false);
  const Branch* branch = BranchFor(levelName);
  if (!branch || branch->endGivesControl) {
    Show(Player(), true);
    SetPlayerControllable(true);
  }
  // A comic that ends by asking for the next level hands nothing back here.
  if (!LEVELMANAGER->levelRequested) HandBack();
}

bool Cutscene::ComicComplete() {
  bool complete = true;
  auto check = [&](GameObject* object, const std::string& what) {
    if (object) return;
    complete = false;
    Report("a piece of the comic (" + what + ") is missing; the comic ends at once");
  };
  check(comicBackground, "\"BGcomic\"");
  for (size_t i = 0; i < panels.size(); ++i) check(panels[i], "panel " + std::to_string(i));
  for (size_t i = 0; i < blocks.size(); ++i) check(blocks[i], "block " + std::to_string(i));
  return complete;
}

void Cutscene::FadeIn(GameObject* object, float rate) {
  SpriteRenderer* sprite = SpriteOf(object);
  if (!sprite || sprite->color.a == 255.0f) return;
  sprite->color.a = std::fmin(255.0f, sprite->color.a + rate / 60.0f);
}

void Cutscene::FadeOut(GameObject* object, float rate) {
  SpriteRenderer* sprite = SpriteOf(object);
  if (!sprite || sprite->color.a == 0.0f) return;
  sprite->color.a = std::fmax(0.0f, sprite->color.a - rate / 60.0f);
}

float Cutscene::Alpha(GameObject* object) const {
  SpriteRenderer* sprite = SpriteOf(object);
  return sprite ? sprite->color.a : 0.0f;
}

// The distance left is tested before moving: an object already on its target (or within
// the snap radius) snaps and stays, instead of normalising a zero direction.
void Cutscene::Glide(GameObject* object, float x, float y) {
  if (!object || finished) return;
  glm::vec3& p = object->GetComponent<Transform>()->position;
  const float dx = x - p.x;
  const float dy = y - p.y;
  glideDistance = std::sqrt(dx * dx + dy * dy);
  glideSpeed = object->name == "block" ? 1.0f : 2.0f;
  if (glideDistance <= kSnapRadius) {
    p.x = x;
    p.y = y;
    return;
  }
  glideDirection = {dx / glideDistance, dy / glideDistance, 0.0f};
  p.x += glideDirection.x * glideSpeed;
  p.y += glideDirection.y * glideSpeed;
}

void Cutscene::PlaceX(GameObject* object, float x) {
  if (object) object->GetComponent<Transform>()->position.x = x;
}

float Cutscene::X(GameObject* object) const {
  return object ? object->GetComponent<Transform>()->position.x : 0.0f;
}

bool Cutscene::Wait(float seconds) {
  timer += kStep;
  if (timer <= seconds) return false;
  timer = 0.0f;
  return true;
}

SoundComponent* Cutscene::ComicSoundComponent() {
  const Branch* branch = BranchFor(levelName);
  GameObject* source = branch && branch->comicSoundObject ? FindObject(branch->comicSoundObject) : owner;
  return source ? source->FindComponent<SoundComponent>() : nullptr;
}

void Cutscene::ComicSound(const char* name, bool whenSilent) {
  SoundComponent* sound = ComicSoundComponent();
  if (!sound || (whenSilent && sound->IsPlaying())) return;
  sound->PlaySound(name);
}

void Cutscene::StopComicSound() {
  if (SoundComponent* sound = ComicSoundComponent()) sound->Stop();
}

// The split: Corwin alone with his heartbeat, his head turning, something tearing loose,
// the double beside him, the two face to face.
void Cutscene::ComicSchoolFloor2() {
  const auto panel = comic::Indexed<5>(panels);
  const auto block = comic::Indexed<2>(blocks);
  switch (comicStep) {
    case 1: {
      FadeIn(panel[0], 70.0f);
      const glm::vec3& p = panel[0]->GetComponent<Transform>()->position;
      Glide(panel[0], -455.0f, p.y);
      Glide(block[0], 1400.0f, block[0]->GetComponent<Transform>()->position.y);
      Glide(block[1], -862.5f, block[1]->GetComponent<Transform>()->position.y);
      Show(block[0], true);
      Show(block[1], true);
      ComicSound("HeartBeatBuildUp.wav", true);
      if (X(panel[0]) == -455.0f && Wait(0.4f)) {
        StopComicSound();
        ComicSound("HeadTurn.wav", false);
        SetComicStep(2);
      }
      break;
    }
    case 2:
      Show(panel[1], true);
      FadeOut(panel[0]);
      if (Alpha(panel[0]) == 0.0f) {
        ComicSound("Fly.wav", false);
        Show(panel[2], true);
        PlaceX(block[0], 914.3f);
        SetComicStep(3);
      }
      break;
    case 3:
      PlaceX(panel[2], 519.3f);
      Show(panel[1], false);
      if (Wait(0.5f)) SetComicStep(4);
      break;
    case 4:
      PlaceX(panel[2], -455.7f);
      SetComicStep(5);
      break;
    case 5:
      Show(panel[2], false);
      if (Wait(0.5f)) SetComicStep(6);
      break;
    case 6:
      FadeIn(panel[3], 70.0f);
      if (Alpha(panel[3]) > 80.0f) {
        ComicSound("CloneSound1.wav", false);
        SetComicStep(7);
      }
      break;
    case 7:
      FadeIn(panel[4], 70.0f);
      if (Alpha(panel[4]) == 255.0f) {
        Show(panel[3], false);
        if (Wait(0.5f)) SetComicStep(8);
      }
      break;
    case 8:
      FadeOut(panel[4]);
      if (Alpha(panel[4]) == 0.0f) SetComicStep(9);
      break;
    default:
      finished = true;
      if (PlayerBehaviour* hero = GetScript<PlayerBehaviour>(Player())) hero->cloneAllowed = true;
      break;
  }
}
