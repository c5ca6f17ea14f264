// Script "Lib2_Switch": a musical floor key ("Switch<k>"). Stepping on it presses it down,
// sounds its note and tells the room's key puzzle; the last body stepping off lets it up
// again, in rooms whose keys rise. Some rooms have keys only the clone can see and press.
#pragma once
#include <string>

#include "engine/Diagnostic.h"
#include "scripts/player/Clone_Visible_Base.h"

class GameObject;
class KeyMelody;

class LibSomnel2_Switch : public Script<LibSomnel2_Switch, Clone_Visible_Base> {
 public:
  void Start() override;
  void Update() override;
  void OnCollisionEnter(GameObject* other) override;
  void OnCollisionExit(GameObject* other) override;
  // Contacts are dropped without exit calls when the level is left (the pause, a room
  // change), and the return reports every touch as new: nobody is counted on the way in.
  void OnLevelStart() override { occupants = 0; }
  void Uses(NameUses& out) const override;
  void Dump(Json::Value& fields) const override;

  // The key rises: its resting picture, not pressed, nobody counted (puzzle resets).
  void Raise();
  // The sound number of key k on the floor in level.
  static int FloorNote(const std::string& level, int key);

  bool cloneOnly = false;
  bool pressed = false;
  std::string restTexture;  // the sprite's name at Start
  int keyIndex = -1;        // the number after "Switch"; -1 when the name has none
  int occupants = 0;        // bodies on the key, never below 0
  GameObject* manager = nullptr;  // "LevelManager"; may be null

 private:
  KeyMelody* Puzzle();

  DiagnoseOnce reported_;
};
