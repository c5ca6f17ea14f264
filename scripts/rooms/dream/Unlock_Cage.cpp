// Unlock_Cage: the cage, and the start of the second courtyard scene.
#include "scripts/rooms/dream/Unlock_Cage.h"

#include "graphics/SpriteRenderer.h"
#include "logic/Behaviour.h"
#include "objects/GameObject.h"
#include "objects/Level_Manager.h"
#include "physics/BoxCollider.h"
#include "physics/RigidBody.h"
#include "scripts/kit/Cast.h"
#include "scripts/narrative/CinematicEvent.h"
#include "scripts/narrative/TextManager.h"
#include "scripts/player/PlayerBehaviour.h"
#include "scripts/rooms/dream/DreamRecord.h"
#include "scripts/rooms/school/Clue.h"
#include "scripts/rooms/school/School_Data.h"

namespace {

constexpr const char* kUnit = "Unlock_Cage";

}  // namespace

void Unlock_Cage::RunEvent() {
  const std::string subject = LevelSubject();
  School_Data* record = DreamRecord();
  if (!record)
    once_.Report("record", kUnit, subject, "no object \"School_Data_After\"; the cage stays locked");
  if (!record || !record->breakerTried || !record->laptop1Unplugged || !record->itemTaken) {
    if (auto* text = GetScript<TextManager>(FindObject("Text Manager"))) {
      text->ShowString(kGoToClass);
      text->SetPortrait("CloneFace");
    }
    return;
  }
  Open();
}

void Unlock_Cage::Open() {
  const std::string subject = LevelSubject();
  if (SpriteRenderer* sprite = owner->FindComponent<SpriteRenderer>()) sprite->SetTexture("CageWOLock", false);
  if (RigidBody* body = owner->FindComponent<RigidBody>()) body->active = false;
  if (BoxCollider* box = owner->FindComponent<BoxCollider>()) box->active = false;
  if (auto* clue = GetScript<Clue>(FindObject("Clue")))
    clue->HideItem();
  else
    once_.Report("clue", kUnit, subject, "no object \"Clue\"; the key icon stays");
  auto* scene = GetScript<CinematicEvent>(FindObject("CinematicTrigger"));
  PlayerBehaviour* hero = GetScript<PlayerBehaviour>(FindObject(cast::kHero));
  if (!scene) {
    // Without the scene nobody would give control back: the cage opens and he walks on.
    once_.Report("scene", kUnit, subject, "no scene on \"CinematicTrigger\"; the cage opens without it");
    if (hero) hero->SetControllable(true);
    return;
  }
  scene->Rearm();
  scene->StartScene();
  // A scene short of its cast does not start (it said so at Start): control comes back.
  if (hero) hero->SetControllable(!scene->running);
}
