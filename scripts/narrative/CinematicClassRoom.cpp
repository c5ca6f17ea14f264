// The morning register of "ClassRoom": the screen fades in with the bars already in, the
// teacher walks to her desk, reads the register, walks round the desks to the door, waits
// for the hero to open it and leaves; a fade to black and back finds the class standing
// and the hero on his feet.
#include <string>
#include <vector>

#include "engine/InputSys.h"
#include "graphics/Camera.h"
#include "graphics/SpriteRenderer.h"
#include "logic/Behaviour.h"
#include "objects/GameObject.h"
#include "objects/LevelTransitor.h"
#include "objects/Transform.h"
#include "physics/BoxCollider.h"
#include "physics/RigidBody.h"
#include "platform/Keys.h"
#include "scripts/narrative/CinematicEvent.h"
#include "scripts/narrative/TeacherBehavior.h"
#include "scripts/player/PlayerBehaviour.h"
#include "sound/SoundComponent.h"
#include "sound/SoundSystem.h"

namespace {

// The cast of the "ClassRoom" row, by index.
enum ClassActor { kHero, kTeacher, kWallExtra, kFrontDoor, kTransitor, kDialogueTrigger };

constexpr int kSeatedExtras = 6;    // "Npc_cinem_0".."5": the class seated
constexpr float kBarrierOpenX = -1150.0f;  // "Wall_extra" out of the doorway's way
constexpr float kBarrierX = -675.0f;
constexpr float kDialogueTriggerX = 69.4f;  // where "A" waits for the hero after the scene

SpriteRenderer* SpriteOf(GameObject* object) {
  return object ? object->FindComponent<SpriteRenderer>() : nullptr;
}

void SetVisible(GameObject* object, bool on) {
  if (SpriteRenderer* sprite = SpriteOf(object)) sprite->visible = on;
}

}  // namespace

std::vector<std::string> CinematicEvent::ClassRoomExtras() {
  std::vector<std::string> names;
  for (int i = 0; i < kSeatedExtras; ++i) names.push_back("Npc_cinem_" + std::to_string(i));
  for (int i = 1; i <= 4; ++i) names.push_back("NPC" + std::to_string(i));
  names.push_back("npc3_350");
  return names;
}

// The screen is held black until the scene's first beat fades it in; the camera follows
// the teacher without the room's bounds.
void CinematicEvent::TriggerClassRoom() {
  if (SpriteRenderer* cover = SpriteOf(Actor(kTransitor))) cover->color.a = 255.0f;
  if (LevelTransitor* fade = GetScript<LevelTransitor>(Actor(kTransitor))) {
    fade->fadeOnly = true;
    fade->fadingIn = true;
    fade->fading = false;
  }
  if (Camera* view = View()) {
    view->snapToTarget = true;
    view->focus = Actor(kTeacher);
  }
}

void CinematicEvent::ClassRoomAtRest() {
  if (GameObject* trigger = Actor(kDialogueTrigger))
    trigger->GetComponent<Transform>()->position.x = kDialogueTriggerX;
}

void CinematicEvent::TeacherWalk(int direction) {
  if (TeacherBehavior* teacher = GetScript<TeacherBehavior>(Actor(kTeacher)))
    teacher->Walk(direction);
}

void CinematicEvent::SetDoorAndBarrier(bool solid) {
  for (GameObject* object : {Actor(kWallExtra), Actor(kFrontDoor)}) {
    if (RigidBody* body = object->FindComponent<RigidBody>()) body->active = solid;
    if (BoxCollider* box = object->FindComponent<BoxCollider>()) box->active = solid;
  }
}

void CinematicEvent::SceneClassRoom() {
  LevelTransitor* fade = GetScript<LevelTransitor>(Actor(kTransitor));
  GameObject* hero = Actor(kHero);
  switch (step) {
    case 0:
      if (fade) fade->fading = true;
      if (SOUND) SOUND->PlayMusic("Awake.wav");
      Advance();
      break;
    case 1:
      if ((!fade || !fade->fading) && Wait(1.5f)) Advance();
      break;
    case 2:
    case 6:
      TeacherWalk(TeacherBehavior::kRight);
      break;
    case 3:
      TeacherWalk(TeacherBehavior::kStop);
      if (Wait(0.8f)) Advance();
      break;
    case 4:
      Dialogue(3);
      SetPortrait("ClassroomTeacher");
      HeroSound("Paper.wav");
      Advance();
      break;
    case 5:
      if (TextShowing()) break;
      TeacherWalk(TeacherBehavior::kUp);
      if (SoundComponent* sound = hero->FindComponent<SoundComponent>()) sound->Stop();
      break;
    case 7:
      if (!TextShowing()) TeacherWalk(TeacherBehavior::kUp);
      break;
    case 8:
      TeacherWalk(TeacherBehavior::kStop);
      TeacherWalk(TeacherBehavior::kFaceFront);
      if (Wait(0.8f)) Advance();
      break;
    case 9:
      ShowText("Scene 2");
      SetPortrait("ClassroomTeacher");
      if (IsKeyDown(keys::kKeyX)) {
        if (SpriteRenderer* door = SpriteOf(Actor(kFrontDoor))) door->play = true;
        Advance();
      }
      break;
    case 10:
      TeacherWalk(TeacherBehavior::kUp);
      SetDoorAndBarrier(false);
      Actor(kWallExtra)->GetComponent<Transform>()->position.x = kBarrierOpenX;
      break;
    case 11:
      TeacherWalk(TeacherBehavior::kVanish);
      Actor(kWallExtra)->GetComponent<Transform>()->position.x = kBarrierX;
      SetDoorAndBarrier(true);
      Advance();
      break;
    case 12:
      if (fade) {
        fade->fading = true;
        fade->fadingIn = false;
        fade->fadeOnly = true;
      }
      Advance();
      break;
    case 13:
      if (fade && !fade->fadingIn) break;
      if (Camera* view = View()) {
        view->focus = nullptr;
        view->arrived = false;
        view->snapToTarget = false;
        view->focus = hero;
      }
      for (size_t i = 0; i < extras.size(); ++i) SetVisible(extras[i], i >= kSeatedExtras);
      SetVisible(hero, true);
      if (fade) fade->fading = false;
      Advance();
      break;
    case 14:
      if (!fade || !fade->fadingIn) {
        Advance();
        break;
      }
      if (!fade->fading && Wait(1.2f)) {
        if (SpriteRenderer* door = SpriteOf(Actor(kFrontDoor))) door->RestartAnimation();
        fade->fading = true;
      }
      break;
    default:
      if (Camera* view = View()) {
        view->cinematic = view->arrived = false;
        view->Follow();
      }
      if (!barsOut) {
        if (PlayerBehaviour* script = Hero()) script->ChooseLevelMusic();
        barsOut = true;
      }
      break;
  }
}
