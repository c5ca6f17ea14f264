// Tile_Broken: the permanent hole.
#include "scripts/player/tiles/Tile_Broken.h"

#include <json/value.h>

#include "engine/Diagnostic.h"
#include "logic/Behaviour.h"
#include "objects/GameObject.h"
#include "objects/Level_Manager.h"
#include "scripts/player/tiles/TileManager.h"
#include "scripts/kit/Cast.h"

void Tile_Broken::Start() {
  tileManager = FindObject("TileManager");
  // The script is tested, not just the object, so a "TileManager" object without its script is
  // reported too.
  if (!GetScript<TileManager>(tileManager)) {
    Diagnose("Tile_Broken", LevelSubject(), "no \"TileManager\"; the hole \"%s\" sends nobody back",
             owner->name.c_str());
  }
}

void Tile_Broken::OnCollisionEnter(GameObject* other) {
  if (!cast::IsHeroOrClone(other)) return;
  // The script is looked up at each contact; without it the fall is dropped. Touching the hole
  // again during a fall starts nothing new.
  if (auto* manager = GetScript<TileManager>(tileManager)) manager->Fall();
}

void Tile_Broken::Dump(Json::Value& fields) const { fields["hasManager"] = tileManager != nullptr; }
