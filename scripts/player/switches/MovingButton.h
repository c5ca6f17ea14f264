// Script "MovingButton": a floor button that pushes stones aside while someone stands on
// it and pulls them back when the last one leaves. The number after the ninth character
// of the own name picks the stones ("Stone"+N); buttons 1 and 3 belong to the friend:
// drawn, and pressed, only while the keys drive the clone.
#pragma once
#include <string>
#include <vector>

#include "engine/Diagnostic.h"
#include "logic/MonoBehaviour.h"

class GameObject;

class MovingButton : public Script<MovingButton> {
 public:
  void Start() override;
  void Update() override;
  void OnCollisionEnter(GameObject* other) override;
  void OnCollisionExit(GameObject* other) override;
  void Dump(Json::Value& fields) const override;
  void Uses(NameUses& out) const override;

  int number = -1;  // -1: the name carries no number, the button moves nothing
  int occupants = 0;
  bool pressed = false;

 private:
  bool CloneOnly() const { return number == 1 || number == 3; }
  bool CloneControlled() const;
  bool Counts(GameObject* other) const;
  void Kick(float sign);

  std::string prefix_;  // the first three letters of the texture at Start
  std::vector<GameObject*> stones_;
  DiagnoseOnce once_;
};
