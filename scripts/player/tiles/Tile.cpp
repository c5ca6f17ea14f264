// Tile: cracking, collapsing and the fall into the hole.
#include "scripts/player/tiles/Tile.h"

#include <json/value.h>

#include "engine/Diagnostic.h"
#include "graphics/SpriteRenderer.h"
#include "logic/Behaviour.h"
#include "engine/FixedStep.h"
#include "objects/GameObject.h"
#include "objects/Level_Manager.h"
#include "scripts/kit/Cast.h"
#include "scripts/player/PlayerBehaviour.h"
#include "scripts/player/tiles/TileManager.h"
#include "scripts/player/tiles/TileRules.h"
#include "sound/SoundComponent.h"

namespace {

// Both the hero and the clone walk on tiles.
bool IsWalker(const GameObject* other) { return cast::IsHeroOrClone(other); }

void Play(GameObject* owner, const char* sound) {
  if (auto* s = owner->FindComponent<SoundComponent>()) s->PlaySound(sound);
}

}  // namespace

TileManager* Tile::Manager() { return GetScript<TileManager>(tileManager); }

void Tile::Start() {
  fallen = false;
  occupants = 0;
  crackTimer = 0.0f;
  tileManager = FindObject("TileManager");
  // Only reported: the tile still cracks and collapses without a manager, and its Fall then does
  // nothing.
  if (!Manager()) {
    Diagnose("TileBehavior", LevelSubject(),
             "no \"TileManager\"; a fall on \"%s\" sends nobody back", owner->name.c_str());
  }
  if (auto* sprite = owner->FindComponent<SpriteRenderer>()) {
    sprite->SetTexture("Floor_Break", true);
    sprite->play = false;
    sprite->loop = false;
  }
  broken = false;
}

void Tile::Fall() {
  if (TileManager* manager = Manager()) manager->Fall();
}

void Tile::OnCollisionEnter(GameObject* other) {
  if (!IsWalker(other)) return;
  if (fallen) {
    // Stepping into an open hole falls at once and is not counted as an occupant.
    broken = true;
    Fall();
    return;
  }
  ++occupants;
}

void Tile::OnCollisionExit(GameObject* other) {
  // Exits after the collapse are ignored, so a walker who was on the tile at that moment stays
  // counted and Update can still reach its Fall call.
  if (!IsWalker(other) || broken) return;
  // Only the last walker leaving breaks it; an exit that finds nobody counted (a contact
  // from before a reset) changes nothing.
  if (occupants <= 0) return;
  --occupants;
  // The count is now 0, so Update does nothing more on this tile and the hole waits for the next
  // walker to enter.
  if (occupants == 0) Break();
}

void Tile::Update() {
  if (occupants < 1) return;
  crackTimer += kFixedStep;
  SpriteRenderer* sprite = owner->FindComponent<SpriteRenderer>();
  if (crackTimer >= kCrackSeconds && !broken && !fallen) {
    // Starting from cell 0, the first second shows cell 1, the next one cell 2, and the third
    // finds 2 >= kLastCrackCell and collapses.
    if (sprite && sprite->currentFrame >= kLastCrackCell) {
      Break();
      broken = true;
      // The hero is frozen even if only the clone stands here, since a fall of either sends the
      // hero back.
      if (auto* hero = GetScript<PlayerBehaviour>(FindObject(cast::kHero))) hero->SetControllable(false);
    } else {
      if (sprite) sprite->SetFrame(sprite->currentFrame + 1);
      Play(owner, "FloorCrack.wav");
    }
    crackTimer = 0.0f;
  }
  // Holds the fall until the collapse has stopped playing. The call then repeats each step until
  // the tile is reset, and TileManager::Fall ignores the repeats while resetting is set.
  if (fallen && (!sprite || !sprite->play)) Fall();
}

void Tile::Break() {
  if (auto* sprite = owner->FindComponent<SpriteRenderer>()) {
    sprite->frameTime = kCollapseFrameTime;
    sprite->play = true;
  }
  Play(owner, "FloorCrash.wav");
  broken = fallen = true;
}

void Tile::ResetTile() {
  fallen = false;
  crackTimer = 0.0f;
  if (auto* sprite = owner->FindComponent<SpriteRenderer>()) {
    sprite->SetTexture("Floor_Break", true);
    sprite->RestartAnimation();
    sprite->play = false;
  }
  broken = false;
  occupants = 0;
  // Runs once for each fallen tile, so a room with no hole to restore gives no control back here.
  if (TileRules::ResetGivesControl(CurrentLevelName())) {
    if (auto* hero = GetScript<PlayerBehaviour>(FindObject(cast::kHero))) hero->SetControllable(true);
  }
}

void Tile::Dump(Json::Value& fields) const {
  fields["crackTimer"] = crackTimer;
  fields["occupants"] = occupants;
  fields["broken"] = broken;
  fields["fallen"] = fallen;
}

void Tile::Uses(NameUses& out) const {
  for (const char* sound : {"FloorCrack.wav", "FloorCrash.wav"}) out.push_back({"sound", sound});
}
