// The front door of the living room ("Exit Home_Event", run by walking into
// "Exit Home_Trigger", whose static body blocks the way): once the hero is dressed it
// lets him through; before that it tells him why not.
#pragma once
#include "logic/BaseEvent.h"

class GameObject;

class Room_Exit : public Script<Room_Exit, BaseEvent> {
 public:
  void Start() override;
  void Update() override {}
  void RunEvent() override;
  void Dump(Json::Value& fields) const override;

  GameObject* door = nullptr;  // "Exit Home_Trigger"; may be null
  bool done = false;
};
