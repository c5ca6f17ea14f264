// The lever of the last room ("Dungeon_Lever", an event on "Lever_Event"): with the friend
// on the trapdoor as a decoy, the hero's X pulls it and the last comic starts; otherwise
// the lever does not move and says so (its own TextData line). The prompt over it blinks
// while the hero stands in front of it and the trapdoor is held.
#pragma once
#include "engine/Diagnostic.h"
#include "logic/BaseEvent.h"
#include "logic/MonoBehaviour.h"

class GameObject;

class DungeonFinalLever : public Script<DungeonFinalLever, BaseEvent> {
 public:
  void Start() override;
  void Update() override;
  void OnCollisionEnter(GameObject* other) override;
  void OnCollisionExit(GameObject* other) override;
  void RunEvent() override;
  void Dump(Json::Value& fields) const override;
  void Uses(NameUses& out) const override;

  bool playerNear = false;
  bool trapdoorHeld = false;
  bool used = false;

 private:
  void ShowPrompt(bool on);

  GameObject* trapdoor_ = nullptr;
  GameObject* prompt_ = nullptr;
  GameObject* player_ = nullptr;
  GameObject* text_ = nullptr;
  DiagnoseOnce once_;
};
