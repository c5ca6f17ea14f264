// Script "Bridge_Manager" (object "Bridge_Manager"): the room's bridges over a drop. The
// planks ("Bridge") and the drop ("Bridge_Void") report who stands where; a character
// over the drop and off the planks falls, and the fall sends the hero back to
// "SpawnPosBridge" like a broken tile does.
#pragma once
#include "engine/Diagnostic.h"
#include "logic/MonoBehaviour.h"

class GameObject;
class LevelTransitor;
class PlayerBehaviour;

class Bridge_Manager : public Script<Bridge_Manager> {
 public:
  void Start() override;
  void Update() override;
  void Dump(Json::Value& fields) const override;

  // Sends the hero back; nothing while a fall is under way.
  void Fall();
  // What the planks and the drop report, for the hero or (clone true) his clone.
  void SetOverVoid(bool clone, bool on);
  void SetOnBridge(bool clone, bool on);

  PlayerBehaviour* player = nullptr;          // "Player"
  LevelTransitor* levelTransitor = nullptr;  // "LevelTransitor"; may be null
  bool playerOverVoid = false;
  bool playerOnBridge = false;
  bool cloneOverVoid = false;
  bool cloneOnBridge = false;
  bool falling = false;
  bool fallHandled = false;

 private:
  DiagnoseOnce once_;
};
