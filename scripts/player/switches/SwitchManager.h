// The friend's button in the dungeon's second room ("Clone_Switch_Manager", on
// "Switch_Manager"): it opens and closes "Door_C" for "Clone_Switch", and the first time
// the clone is out it says, in the friend's voice, what only he can see down here. That
// line replaces the room's opening dialogue, whose trigger it switches off.
#pragma once
#include "engine/Diagnostic.h"
#include "logic/MonoBehaviour.h"

class GameObject;

class SwitchManager : public Script<SwitchManager> {
 public:
  static constexpr const char* kDoor = "Door_C";

  void Start() override;
  void Update() override;
  void Dump(Json::Value& fields) const override;
  void Uses(NameUses& out) const override;

  void OpenDoor();
  void CloseDoor();

  bool hintPending = true;  // the clone's first appearance has not been remarked on
  bool open = false;

 private:
  GameObject* Door();

  GameObject* door_ = nullptr;
  GameObject* player_ = nullptr;
  GameObject* text_ = nullptr;
  DiagnoseOnce once_;
};
