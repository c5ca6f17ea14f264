// VentRoom_Events: the glass door's two lines and the grille's.
#include "scripts/rooms/school/VentRoom_Events.h"

#include <json/value.h>
#include <string>

#include "objects/GameObject.h"
#include "scripts/kit/Cast.h"
#include "scripts/narrative/TextManager.h"
#include "scripts/player/PlayerBehaviour.h"
#include "scripts/kit/Partner.h"

namespace {
constexpr const char* kUnit = "VentRoom_Events";
}

void VentRoom_Events::RunEvent() {
  TextManager* text = FindPartnerScript<TextManager>(textManager_, "Text Manager", once_, kUnit, "no line is shown");
  PlayerBehaviour* hero = FindPartnerScript<PlayerBehaviour>(player_, cast::kHero, once_, kUnit, "the grille says nothing");
  if (owner->name == "Door_Event") {
    if (text) text->ShowText("Glass Door " + std::to_string(nextDoorLine));
    nextDoorLine = nextDoorLine == 1 ? 2 : 1;
    return;
  }
  if (hero && !hero->cloneActive) {
    if (text) text->ShowText("Vent");
    return;
  }
  // With the clone out the grille shows nothing. An interaction area froze the hero before
  // running this, and no box will give him back, so this does.
  if (hero) hero->SetControllable(true);
}

void VentRoom_Events::Dump(Json::Value& fields) const { fields["nextDoorLine"] = nextDoorLine; }
