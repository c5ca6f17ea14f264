// CinematicEvent: the pursuer's two scenes in the dungeon. In "Dungeon_A_B" he rises
// through room B and comes through "Door_C"; in "Dungeon_D" he fades in coming down the
// landing. Both hide the hero, the clone and the clue marker, end with the lights
// flickering red and ask for the next room. Entered again, such a room's bars go out and
// give the hero back.
#include "engine/Trace.h"
#include "graphics/Camera.h"
#include "graphics/Graphics.h"
#include "graphics/RenderManager.h"
#include "graphics/SpriteRenderer.h"
#include "logic/Behaviour.h"
#include "objects/GameObject.h"
#include "objects/Level_Manager.h"
#include "objects/Transform.h"
#include "scripts/kit/LevelNames.h"
#include "scripts/narrative/CinematicEvent.h"
#include "scripts/player/PlayerBehaviour.h"
#include "scripts/rooms/school/Clue.h"
#include "sound/SoundComponent.h"

namespace {

constexpr float kStep = 1.0f / 60.0f;
constexpr float kBossStep = 4.0f / 3.0f;       // units per step (80 a second)
constexpr float kBossFadeIn = 2.5f;            // alpha per step while the camera pans
constexpr float kBossFadeOn = 5.0f / 6.0f;     // alpha per step afterwards
constexpr float kBeforeDoor = 2.5f;            // seconds
constexpr float kAfterFlicker = 2.5f;
constexpr float kFlickerEvery = 0.1f;
constexpr int kFlickerToggles = 8;             // four times on and off
constexpr float kFlickerLast = 1.5f;           // then on for good

enum Cast { kHeroActor = 0, kBoss = 1, kLights = 2, kDoor = 3 };

SpriteRenderer* SpriteOf(GameObject* object) {
  return object ? object->FindComponent<SpriteRenderer>() : nullptr;
}

void MoveY(GameObject* object, float dy) {
  if (object) object->GetComponent<Transform>()->position.y += dy;
}

void RaiseAlpha(GameObject* object, float by) {
  if (SpriteRenderer* sprite = SpriteOf(object)) sprite->color.a = std::min(255.0f, sprite->color.a + by);
}

RenderManager* Depth() { return GetScript<RenderManager>(FindObject("Render_Manager")); }

// Once the pan has reached him, the camera walks with the pursuer.
void KeepInView(Camera* view, GameObject* boss) {
  if (view && boss) view->focus = boss;
}

Clue* Marker() { return GetScript<Clue>(FindObject("Clue")); }

}  // namespace

void CinematicEvent::TriggerDungeon() {
  if (Clue* clue = Marker()) clue->HideForScene();
  if (PlayerBehaviour* hero = Hero()) hero->DespawnClone();
  if (SpriteRenderer* sprite = SpriteOf(Actor(kHeroActor))) sprite->visible = false;
  if (RenderManager* depth = Depth()) depth->enabled = false;
  flickerCount = 0;
  flickerTimer = 0.0f;
}

bool CinematicEvent::Flicker() {
  SpriteRenderer* lights = SpriteOf(Actor(kLights));
  flickerTimer += kStep;
  if (flickerCount < kFlickerToggles) {
    if (flickerTimer < kFlickerEvery) return false;
    flickerTimer = 0.0f;
    if (flickerCount == 0) HeroSound("Electric_Startle.wav");
    if (lights) lights->visible = flickerCount % 2 == 0;
    ++flickerCount;
    return false;
  }
  if (flickerTimer < kFlickerLast) return false;
  if (lights) lights->visible = true;
  return true;
}

// The scene hands over to the next room; should this room be entered again, its bars go
// out from here.
void CinematicEvent::LeaveDungeonRoom(const char* next) {
  if (Clue* clue = Marker()) clue->RestoreAfterScene();
  RequestLevel(next);
  barsOut = true;
  Advance();
}

void CinematicEvent::SceneDungeonAB() {
  GameObject* boss = Actor(kBoss);
  if (step <= 3) MoveY(boss, kBossStep);
  switch (step) {
    case 0:
      // The next room's pictures decode while the boss is shown.
      if (GRAPHICS) GRAPHICS->PrefetchLevel(levels::kDungeonD);
      if (SpriteRenderer* sprite = SpriteOf(boss)) sprite->visible = true;
      if (!PanTo(boss)) break;
      KeepInView(View(), boss);
      Advance();
      break;
    case 1:
      if (!Wait(kBeforeDoor)) break;
      if (SpriteRenderer* door = SpriteOf(Actor(kDoor))) {
        door->RestartAnimation();
        door->play = true;
      }
      if (boss) boss->GetComponent<Transform>()->position.z = 1.0f;
      Advance();
      break;
    case 2:
      if (Flicker()) Advance();
      break;
    case 3:
      if (Wait(kAfterFlicker)) LeaveDungeonRoom(levels::kDungeonD);
      break;
    default:
      break;
  }
}

void CinematicEvent::SceneDungeonD() {
  GameObject* boss = Actor(kBoss);
  if (step <= 3) MoveY(boss, -kBossStep);
  switch (step) {
    case 0:
      if (GRAPHICS) GRAPHICS->PrefetchLevel(levels::kDungeonFinal);
      if (SpriteRenderer* sprite = SpriteOf(boss)) sprite->visible = true;
      RaiseAlpha(boss, kBossFadeIn);
      if (!PanTo(boss)) break;
      KeepInView(View(), boss);
      if (boss) boss->GetComponent<Transform>()->position.z = 1.0f;
      Advance();
      break;
    case 1:
      RaiseAlpha(boss, kBossFadeOn);
      if (Wait(kBeforeDoor)) Advance();
      break;
    case 2:
      RaiseAlpha(boss, kBossFadeOn);
      if (Flicker()) Advance();
      break;
    case 3:
      if (Wait(kAfterFlicker)) LeaveDungeonRoom(levels::kDungeonFinal);
      break;
    default:
      break;
  }
}

// The bars went out in a room entered again after its scene: the hero comes back.
void CinematicEvent::DungeonAtRest() {
  if (SpriteRenderer* sprite = SpriteOf(Actor(kHeroActor))) sprite->visible = true;
  if (RenderManager* depth = Depth()) depth->enabled = true;
  ReleaseCamera();
  if (SpriteRenderer* lights = SpriteOf(Actor(kLights))) lights->visible = false;
}
