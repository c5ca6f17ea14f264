// The button only the friend can press ("Clone_Switch"): drawn only while the clone is
// controlled, it holds "Door_C" open through the room's "Switch_Manager" for as long as
// the clone stands on it. A clone that vanishes on it lets it go.
#pragma once
#include "engine/Diagnostic.h"
#include "scripts/player/Clone_Visible_Base.h"

class CloneSwitch : public Script<CloneSwitch, Clone_Visible_Base> {
 public:
  void Start() override;
  void OnCollisionEnter(GameObject* other) override;
  void OnCollisionExit(GameObject* other) override;
  void Dump(Json::Value& fields) const override;
  void Uses(NameUses& out) const override { out.push_back({"sound", "Switch.wav"}); }

  int occupants = 0;
  bool pressed = false;

 private:
  void SetPressed(bool on);

  GameObject* manager_ = nullptr;
  DiagnoseOnce reported_;
};
