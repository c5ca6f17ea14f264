// The trapdoor of the last room ("Dungeon_TrapDoor"): the friend standing on it is the
// decoy the lever needs. It only knows whether the clone stands on it.
#pragma once
#include "logic/MonoBehaviour.h"

class DungeonTrapDoor : public Script<DungeonTrapDoor> {
 public:
  void Start() override { occupants = 0; }
  void Update() override {}
  void OnCollisionEnter(GameObject* other) override;
  void OnCollisionExit(GameObject* other) override;
  void Dump(Json::Value& fields) const override;

  bool Held() const { return occupants > 0; }

  int occupants = 0;  // clone contacts
};
