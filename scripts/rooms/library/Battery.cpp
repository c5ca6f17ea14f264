// Battery: the tool box, full once.
#include "scripts/rooms/library/Battery.h"

#include <json/value.h>

#include "graphics/Emitter.h"
#include "logic/Behaviour.h"
#include "objects/GameObject.h"
#include "objects/Level_Manager.h"
#include "objects/Transform.h"
#include "scripts/narrative/TextManager.h"
#include "scripts/rooms/library/Jukebox.h"
#include "scripts/rooms/school/Clue.h"

void Battery::RunEvent() {
  TextManager* text = FindTextManager();
  if (taken) {
    if (text) text->ShowString(kEmpty);
    return;
  }
  if (auto* jukebox = GetScript<Jukebox>(FindObject("Jukebox2_Event"))) {
    // A jukebox that already has power keeps its cluePending as it is. Only the change from
    // unpowered to powered raises it.
    if (!jukebox->powered) {
      jukebox->powered = true;
      jukebox->cluePending = true;
    }
  }
  // Set whether or not the jukebox was found, so the box gives its batteries once until Start
  // resets it.
  taken = true;
  if (text) text->ShowString(kTaken);
  const glm::vec3& at = owner->GetComponent<Transform>()->position;
  if (auto* clue = GetScript<Clue>(FindObject("Clue"))) clue->ShowItem(false, 0, true, "Battery", at.x, at.y);
  // A rate of zero puts the glint out, showing that the box is empty.
  if (auto* glint = owner->FindComponent<Emitter>()) glint->rate = 0.0f;
}

void Battery::Dump(Json::Value& fields) const { fields["taken"] = taken; }
