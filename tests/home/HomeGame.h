// In-process runs of the game's own home levels (a HomeTree copy): start-up headless on
// the virtual clock, lookups of the home scripts, and the hero put where a test needs him.
#pragma once
#include <gtest/gtest.h>

#include <string>

#include "graphics/SpriteRenderer.h"
#include "logic/Behaviour.h"
#include "objects/GameObject.h"
#include "objects/Level_Manager.h"
#include "objects/Transform.h"
#include "physics/RigidBody.h"
#include "platform/Keys.h"
#include "scripts/narrative/LineTables.h"
#include "scripts/narrative/TextManager.h"
#include "scripts/player/PlayerBehaviour.h"
#include "scripts/rooms/home/Home_Data.h"
#include "tests/support/HomeTree.h"
#include "tests/support/MenuTree.h"
#include "tests/support/TestGame.h"

namespace home {

constexpr uint16_t kX = keys::kKeyX;
using keys::kF3;

template <class T>
T* ScriptOf(const std::string& object) {
  return GetScript<T>(FindObject(object));
}

inline SpriteRenderer* Sprite(const std::string& object) {
  GameObject* found = FindObject(object);
  return found ? found->FindComponent<SpriteRenderer>() : nullptr;
}

inline PlayerBehaviour* Hero() { return ScriptOf<PlayerBehaviour>("Player"); }

inline int Progress() {
  Home_Data* record = Home_Data::Find();
  return record ? record->progress : -1;
}

// The table line of key in the current level.
inline std::string Line(const std::string& key) {
  return LineTables::LinesFor(CurrentLevelName())[key];
}

// Puts the hero (body and picture) at (x, y) of the current level.
inline void PlaceHero(float x, float y) {
  GameObject* hero = FindObject("Player");
  Transform* t = hero->GetComponent<Transform>();
  t->position.x = x;
  t->position.y = y;
  hero->GetComponent<RigidBody>()->position = {x, y};
}

// Switches level at the end of the next frame, as a script's request does.
inline void GoTo(TestGame& game, const std::string& level) {
  RequestLevel(level);
  game.RunFrames(1);
}

}  // namespace home
