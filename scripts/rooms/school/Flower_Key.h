// The flower pot in the dream school's entrance hall ("Flower_Key", an event): the first
// time, the hero digs out the key of locker 306 and the record notes it; later the pot
// only reminds him that he has it.
#pragma once
#include "engine/Diagnostic.h"
#include "logic/BaseEvent.h"
#include "logic/MonoBehaviour.h"

class GameObject;

class Flower_Key : public Script<Flower_Key, BaseEvent> {
 public:
  void Start() override {}
  void Update() override {}
  void RunEvent() override;
  void Dump(Json::Value& fields) const override;

  bool taken = false;

 private:
  GameObject* record_ = nullptr;           // "School_Data"
  GameObject* textManager_ = nullptr;      // "Text Manager"
  GameObject* dialogueManager_ = nullptr;  // "Dialogue Manager"
  GameObject* player_ = nullptr;           // "Player"
  DiagnoseOnce once_;
};
