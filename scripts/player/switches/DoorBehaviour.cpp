// DoorBehaviour: the armed door and its notice.
#include "scripts/player/switches/DoorBehaviour.h"

#include <json/value.h>

#include "graphics/TextRenderer.h"
#include "objects/GameObject.h"
#include "objects/Level_Manager.h"
#include "scripts/kit/Cast.h"
#include "scripts/kit/Partner.h"

namespace {
// Shows the closing notice when the hero or the clone runs into the door while it is armed. The
// flag is public and set from outside by the mat's script; this class clears it only in Start.
constexpr const char* kUnit = "Door";
}  // namespace

void DoorBehaviour::Start() {
  armed = false;
  camera_ = nullptr;
}

void DoorBehaviour::OnCollisionEnter(GameObject* other) {
  // Tested only as a contact begins, so a character already touching the door when it becomes
  // armed must touch it anew.
  if (!armed || !cast::IsHeroOrClone(other)) return;
  GameObject* camera = FindPartner(camera_, "Camera", once_, kUnit, "the notice shows nowhere");
  if (!camera) return;
  TextRenderer* text = camera->FindComponent<TextRenderer>();
  if (!text) {
    once_.Report("text", kUnit, LevelSubject(),
                 "\"Camera\" has no TextRenderer; the notice of \"%s\" shows nowhere",
                 owner->name.c_str());
    return;
  }
  text->text = kNotice;
  text->Rebuild();
}

void DoorBehaviour::Dump(Json::Value& fields) const { fields["armed"] = armed; }
