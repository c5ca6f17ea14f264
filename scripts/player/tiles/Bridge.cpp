// Bridge: the planks.
#include "scripts/player/tiles/Bridge.h"

#include <json/value.h>

#include "objects/GameObject.h"
#include "scripts/kit/Cast.h"
#include "scripts/kit/Partner.h"
#include "scripts/player/tiles/Bridge_Manager.h"

// Passes a hero's or clone's contact with the planks on to Bridge_Manager, which holds the flags
// and decides on falls. Start drops the partner pointer, so the next contact looks it up again.
void Bridge::Start() { bridgeManager = nullptr; }

void Bridge::Report(GameObject* other, bool on) {
  if (!cast::IsHeroOrClone(other)) return;
  auto* manager = FindPartnerScript<Bridge_Manager>(bridgeManager, "Bridge_Manager", once_, "Bridge",
                                                    "the planks hold nobody");
  // Others were dropped above, so a false IsClone means the hero.
  if (manager) manager->SetOnBridge(cast::IsClone(other), on);
}

void Bridge::OnCollisionEnter(GameObject* other) { Report(other, true); }

void Bridge::OnCollisionExit(GameObject* other) { Report(other, false); }

void Bridge::Dump(Json::Value& fields) const { fields["hasManager"] = bridgeManager != nullptr; }
