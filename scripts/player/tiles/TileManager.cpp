// TileManager: one fall at a time, and the room made whole again behind it.
#include "scripts/player/tiles/TileManager.h"

#include <json/value.h>

#include "graphics/Emitter.h"
#include "graphics/SpriteRenderer.h"
#include "logic/Behaviour.h"
#include "objects/GameObject.h"
#include "objects/Level_Manager.h"
#include "objects/LevelTransitor.h"
#include "scripts/kit/Cast.h"
#include "scripts/player/PlayerBehaviour.h"
#include "scripts/player/switches/VentSwitch.h"
#include "scripts/player/tiles/SendBack.h"
#include "scripts/player/tiles/Tile.h"
#include "scripts/player/tiles/TileRules.h"
#include "scripts/rooms/library/Basement_Key.h"
#include "scripts/rooms/library/Lib_Data_Somnel.h"

// Runs a fall for the whole room: Fall starts the fade through SendBack, Update calls Respawn when
// the fade-in begins and ends the fall when fading stops. Without a transitor Fall does the
// respawn in the same call. resetting keeps a second fall out, resetDone keeps Respawn to once a
// fade, and restoreTiles hands the mending of holes to the next Update. Start finds the room's
// objects by name, the tiles from Tile_0 up to one below the level's count.
void TileManager::Start() {
  levelName = CurrentLevelName();
  tiles.clear();
  const int count = TileRules::TileCount(levelName);
  for (int i = 0; i < count; ++i) {
    const std::string name = "Tile_" + std::to_string(i);
    if (GameObject* tile = FindObject(name)) {
      tiles.push_back(tile);
    } else {
      reported_.Report(name, "TileManager", LevelSubject(levelName),
                       "no object \"%s\"; the floor is restored without it", name.c_str());
    }
  }
  player = FindObject(cast::kHero);
  levelTransitor = FindObject("LevelTransitor");
  libData = FindObject("Lib_Data");
  basementKeyEvent = FindObject("Basement_Key_Event");
  doorSwitch = FindObject("Door_Switch");
  resetting = resetDone = restoreTiles = false;
}

PlayerBehaviour* TileManager::Hero() const { return GetScript<PlayerBehaviour>(player); }

LevelTransitor* TileManager::Transitor() const { return GetScript<LevelTransitor>(levelTransitor); }

void TileManager::Fall() {
  if (resetting) return;
  resetting = true;
  resetDone = false;
  if (!Hero()) {
    reported_.Report("Player", "TileManager", LevelSubject(levelName),
                     "no object \"Player\"; nobody is sent back");
  }
  if (!Transitor()) {
    reported_.Report("LevelTransitor", "TileManager", LevelSubject(levelName),
                     "no object \"LevelTransitor\"; a fall puts the hero back without a fade");
  }
  if (SendBack::Begin(Hero(), kSpawn, Transitor())) return;
  // No fade to wait for: the hero is already back; the rest of the fall happens now.
  Respawn();
  // restoreTiles stays set here, so the holes are still mended by the next Update although the
  // fall is already over.
  resetting = resetDone = false;
}

void TileManager::Respawn() {
  if (PlayerBehaviour* hero = Hero()) {
    // Without a transitor SendBack::Begin has already respawned him, so a second respawn is
    // avoided.
    if (Transitor()) SendBack::Respawn(hero);
    if (TileRules::FacesRightAfterFall(levelName)) {
      if (auto* sprite = player->FindComponent<SpriteRenderer>()) sprite->flipX = false;
    }
  }
  // The vent door's switch of the rooms that have one is pressed again after a fall.
  if (auto* door = GetScript<VentSwitch>(doorSwitch)) door->Rearm();
  resetDone = restoreTiles = true;
  ReturnKey();
}

void TileManager::ReturnKey() {
  auto* record = GetScript<Lib_Data_Somnel>(libData);
  // The key goes back only if the record says it is held; otherwise its event is not rearmed.
  if (!record || !record->hasKey) return;
  if (auto* key = GetScript<Basement_Key>(basementKeyEvent)) key->Rearm();
  record->DropKey();
}

void TileManager::Update() {
  // Comes before the resetting test, which would return early after a fall without a fade and
  // leave the holes open.
  if (restoreTiles) {
    for (GameObject* object : tiles) {
      auto* tile = GetScript<Tile>(object);
      // Tiles that are cracked but still standing keep their cracks and their occupants.
      if (tile && tile->fallen) tile->ResetTile();
    }
    restoreTiles = false;
  }
  if (!resetting) return;
  LevelTransitor* transitor = Transitor();
  if (!transitor) return;
  if (transitor->fadingIn && !resetDone) Respawn();
  if (!transitor->fading) resetting = resetDone = false;
}

void TileManager::Dump(Json::Value& fields) const {
  fields["resetting"] = resetting;
  fields["resetDone"] = resetDone;
  fields["restoreTiles"] = restoreTiles;
}
