// An invisible area named "Dialog Trigger_" and a number n: the first time the hero or
// the clone walks in, dialogue n of the level starts, and the body that walked in stands
// still (its script switched off) until the box closes. It never fires again in a level.
#pragma once
#include <string>

#include "logic/MonoBehaviour.h"

class GameObject;

class Dialogue_Trigger : public Script<Dialogue_Trigger> {
 public:
  void Start() override;
  void Update() override;
  void OnCollisionEnter(GameObject* other) override;
  void Dump(Json::Value& fields) const override;

  GameObject* dialogueManager = nullptr;  // "Dialogue Manager"; may be null
  GameObject* player = nullptr;           // the body that walked in, once fired
  GameObject* textManager = nullptr;      // "Text Manager"; may be null
  bool triggered = false;
  bool playerHeld = false;  // the body's Behaviour is switched off by this trigger
  std::string levelName;
  int dialogueIndex = -1;  // from the own name; -1 when the name holds no number
};
