// Lookups for the home tests, which run the game's own home levels (a HomeTree copy) in
// the room harness: the home scripts, the home record's progress, the table lines of the
// current level, and the hero put where a test needs him.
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
#include "tests/support/TestRoom.h"

namespace home {

constexpr uint16_t kX = keys::kKeyX;
using keys::kF3;

template <class T>
T* ScriptOf(const std::string& object) {
  return TestRoom::Script<T>(object);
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
inline void PlaceHero(float x, float y) { TestRoom::Place("Player", x, y); }

}  // namespace home
