// A way out the story does not take yet ("Exitor_Preventor"): touching it shows its own
// TextData remark instead of letting the hero through.
#pragma once
#include "engine/Diagnostic.h"
#include "logic/MonoBehaviour.h"

class GameObject;

class ExitorPreventor : public Script<ExitorPreventor> {
 public:
  void Start() override {}
  void Update() override {}
  void OnCollisionEnter(GameObject* other) override;

 private:
  GameObject* textManager_ = nullptr;  // "Text Manager"
  DiagnoseOnce once_;
};
