// Script "TileManager": the fall of a tile room. The first fall starts the fade (later
// ones during it are ignored); when the screen is black the hero is put at "SpawnPosTiles"
// and every hole is restored. In the library basement a key held in the fall goes back
// to its table.
#pragma once
#include <string>
#include <vector>

#include "engine/Diagnostic.h"
#include "logic/MonoBehaviour.h"

class GameObject;
class LevelTransitor;
class PlayerBehaviour;

class TileManager : public Script<TileManager> {
 public:
  static constexpr const char* kSpawn = "SpawnPosTiles";

  void Start() override;
  void Update() override;
  void Dump(Json::Value& fields) const override;

  // A walker fell: starts the send-back unless one is running.
  void Fall();

  GameObject* player = nullptr;            // "Player"; may be null
  GameObject* levelTransitor = nullptr;    // "LevelTransitor"; may be null (no fade then)
  GameObject* libData = nullptr;           // "Lib_Data"; may be null
  GameObject* basementKeyEvent = nullptr;  // "Basement_Key_Event"; may be null
  GameObject* doorSwitch = nullptr;        // "Door_Switch"; absent in most rooms
  std::vector<GameObject*> tiles;          // "Tile_0", "Tile_1", ...; missing ones left out
  std::string levelName;
  bool resetting = false;    // a fall is being handled
  bool resetDone = false;    // the hero has been put back in this fall
  bool restoreTiles = false;  // the holes are restored on the next step

 private:
  PlayerBehaviour* Hero() const;
  LevelTransitor* Transitor() const;
  // The screen is black: the hero back, the key back, the holes restored next step.
  void Respawn();
  void ReturnKey();

  DiagnoseOnce reported_;
};
