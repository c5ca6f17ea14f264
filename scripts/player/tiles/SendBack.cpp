// SendBack: the fade-out, the respawn and the trace lines every fall shares.
#include "scripts/player/tiles/SendBack.h"

#include "engine/Trace.h"
#include "logic/Behaviour.h"
#include "objects/GameObject.h"
#include "objects/Level_Manager.h"
#include "objects/LevelTransitor.h"
#include "objects/Transform.h"
#include "scripts/player/PlayerBehaviour.h"

// Starts a fall and later finishes it: Begin takes control away and sets the fade flags, and the
// caller must then watch the transitor and call Respawn once fadingIn turns true. With no
// transitor Begin runs Respawn itself and returns false, so there is nothing to wait for.
bool SendBack::Begin(PlayerBehaviour* player, const std::string& spawn, LevelTransitor* transitor) {
  Trace("fall");
  if (player) {
    if (GameObject* point = FindObject(spawn)) {
      // A missing spawn object leaves homePosition as it was, so the hero returns to his earlier
      // home.
      if (auto* at = point->FindComponent<Transform>()) player->homePosition = at->position;
    }
    player->SetControllable(false);
  }
  if (!transitor) {
    Respawn(player);
    return false;
  }
  transitor->fadeOnly = true;
  transitor->fading = true;
  transitor->fadingIn = false;
  return true;
}

void SendBack::Respawn(PlayerBehaviour* player) {
  if (!player) return;
  player->CancelClone();
  player->ResetToStart();
  Trace("respawn");
}

LevelTransitor* SendBack::FindTransitor() { return GetScript<LevelTransitor>(FindObject("LevelTransitor")); }
