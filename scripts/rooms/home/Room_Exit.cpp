// Room_Exit: the door opens for a dressed hero.
#include "scripts/rooms/home/Room_Exit.h"

#include <json/value.h>

#include "objects/GameObject.h"
#include "objects/Level_Manager.h"
#include "physics/RigidBody.h"
#include "scripts/narrative/TextManager.h"
#include "scripts/rooms/home/Home_Data.h"

void Room_Exit::Start() {
  door = FindObject("Exit Home_Trigger");
  done = false;
}

void Room_Exit::RunEvent() {
  // Once open the door stays open and says nothing more, whatever count a later entry
  // brings along.
  if (done) return;
  Home_Data* record = Home_Data::Find();
  const int progress = record ? record->progress : Home_Data::kNothingDone;
  if (progress >= Home_Data::kMayLeave) return;
  if (progress != Home_Data::kDressed) {
    if (TextManager* text = FindTextManager()) text->ShowText("Exit Home");
    return;
  }
  done = true;
  if (RigidBody* body = door ? door->FindComponent<RigidBody>() : nullptr) body->ghost = true;
  record->progress = Home_Data::kMayLeave;
}

void Room_Exit::Dump(Json::Value& fields) const { fields["done"] = done; }
