// Bridge_Void: the drop.
#include "scripts/player/tiles/Bridge_Void.h"

#include <json/value.h>

#include "objects/GameObject.h"
#include "scripts/kit/Cast.h"
#include "scripts/kit/Partner.h"
#include "scripts/player/PlayerBehaviour.h"
#include "scripts/player/tiles/Bridge_Manager.h"

// Reports to Bridge_Manager who is over the drop and takes the hero's control on entry. Leaving
// only clears the flag and gives no control back; Bridge_Manager's Update does that while planks
// hold whoever is over the drop.
void Bridge_Void::Start() { bridgeManager = nullptr; }

Bridge_Manager* Bridge_Void::Manager() {
  return FindPartnerScript<Bridge_Manager>(bridgeManager, "Bridge_Manager", once_, "Bridge_Void",
                                           "the drop lets everybody fall nowhere");
}

void Bridge_Void::OnCollisionEnter(GameObject* other) {
  if (!cast::IsHeroOrClone(other)) return;
  Bridge_Manager* manager = Manager();
  if (!manager) return;
  manager->SetOverVoid(cast::IsClone(other), true);
  // The hero loses control even when it is the clone that stepped over the edge.
  if (manager->player) manager->player->SetControllable(false);
}

void Bridge_Void::OnCollisionExit(GameObject* other) {
  if (!cast::IsHeroOrClone(other)) return;
  if (Bridge_Manager* manager = Manager()) manager->SetOverVoid(cast::IsClone(other), false);
}

void Bridge_Void::Dump(Json::Value& fields) const { fields["hasManager"] = bridgeManager != nullptr; }
