// A door plate ("Dungeon_Door", on "<name>_Trigger"): while anyone, hero or clone, stands
// on it, the door "<name>_Event" stands open; it shuts when the last one has left.
#pragma once
#include <string>

#include "engine/Diagnostic.h"
#include "logic/MonoBehaviour.h"

class GameObject;

class Dungeon_Door : public Script<Dungeon_Door> {
 public:
  void Start() override;
  void Update() override {}
  void OnCollisionEnter(GameObject* other) override;
  void OnCollisionExit(GameObject* other) override;
  void Dump(Json::Value& fields) const override;
  void Uses(NameUses& out) const override;

  int count = 0;  // bodies on the plate

 private:
  void SetOpen(bool open);

  std::string doorName_;  // empty: the own name does not end in "_Trigger"
  GameObject* door_ = nullptr;
  DiagnoseOnce once_;
};
