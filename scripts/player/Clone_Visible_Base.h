// Script "CloneVisibleBase", and the base of scripts whose sprite is seen only while the
// clone is controlled (buttons only the clone can press, and the like).
#pragma once
#include "engine/Diagnostic.h"
#include "logic/MonoBehaviour.h"

class PlayerBehaviour;

class Clone_Visible_Base : public Script<Clone_Visible_Base> {
 public:
  void Start() override;
  // Own sprite visible exactly while the keys drive the clone.
  void Update() override;
  void Dump(Json::Value& fields) const override;

  PlayerBehaviour* playerScript = nullptr;  // of the object "Player"; null when absent

 private:
  DiagnoseOnce once_;  // a missing player is reported once per level
};
