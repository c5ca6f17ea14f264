// Bridge_Manager: who is over the drop, and the fall.
#include "scripts/player/tiles/Bridge_Manager.h"

#include <json/value.h>

#include "logic/Behaviour.h"
#include "objects/GameObject.h"
#include "objects/Level_Manager.h"
#include "objects/LevelTransitor.h"
#include "scripts/kit/Cast.h"
#include "scripts/player/PlayerBehaviour.h"
#include "scripts/player/tiles/SendBack.h"

namespace {
// Collects contact flags for the hero and the clone and turns them into a fall. The setters only
// store; Update judges the flags together, so the order in which drop and planks report between
// two updates does not matter. Once falling, Update ignores the flags and follows the transitor's
// fade: it respawns the hero when the fade-in starts and ends the fall when the fade is over.
constexpr const char* kUnit = "Bridge_Manager";
constexpr const char* kSpawn = "SpawnPosBridge";
}  // namespace

void Bridge_Manager::Start() {
  player = GetScript<PlayerBehaviour>(FindObject(cast::kHero));
  levelTransitor = SendBack::FindTransitor();
  if (!player) once_.Report("player", kUnit, LevelSubject(), "no object \"Player\"; nobody falls");
  if (!FindObject(kSpawn))
    once_.Report("spawn", kUnit, LevelSubject(),
                 "no object \"SpawnPosBridge\"; a fall puts the hero back where he started");
}

void Bridge_Manager::SetOverVoid(bool clone, bool on) { (clone ? cloneOverVoid : playerOverVoid) = on; }

void Bridge_Manager::SetOnBridge(bool clone, bool on) { (clone ? cloneOnBridge : playerOnBridge) = on; }

void Bridge_Manager::Update() {
  if (!player) return;
  if (falling) {
    if (!levelTransitor) {
      falling = fallHandled = false;
      return;
    }
    // fadingIn can last for several steps; fallHandled makes the respawn happen once.
    if (levelTransitor->fadingIn && !fallHandled) {
      SendBack::Respawn(player);
      fallHandled = true;
    }
    if (!levelTransitor->fading) falling = fallHandled = false;
    return;
  }
  // Each character is judged by his own pair of flags: the hero on the planks does not hold up a
  // clone who is over the drop.
  if ((playerOverVoid && !playerOnBridge) || (cloneOverVoid && !cloneOnBridge)) {
    Fall();
  } else if ((playerOverVoid || cloneOverVoid) && !player->controllable) {
    // The drop took control as he stepped over its edge; the planks under him give it back.
    player->SetControllable(true);
  }
}

void Bridge_Manager::Fall() {
  if (falling || !player) return;
  // Cleared so that the reports that caused this fall cannot start another when the fade ends.
  playerOverVoid = playerOnBridge = cloneOverVoid = cloneOnBridge = false;
  falling = true;
  fallHandled = false;
  // Without a transitor the hero is already back; there is no fade to wait for.
  if (!SendBack::Begin(player, kSpawn, levelTransitor)) falling = false;
}

void Bridge_Manager::Dump(Json::Value& fields) const {
  fields["playerOverVoid"] = playerOverVoid;
  fields["playerOnBridge"] = playerOnBridge;
  fields["cloneOverVoid"] = cloneOverVoid;
  fields["cloneOnBridge"] = cloneOnBridge;
  fields["falling"] = falling;
  fields["fallHandled"] = fallHandled;
}
