// The arrival line of the evening and dream living rooms, on their object
// "Home_Manager": each entry into the room shows the owner's TextData line once, except
// a return from the pause menu.
#pragma once
#include <string>

#include "logic/MonoBehaviour.h"

class GameObject;

class Home_Somnel : public Script<Home_Somnel> {
 public:
  void Start() override;
  void Update() override;
  void OnLevelStart() override;
  void Dump(Json::Value& fields) const override;

  GameObject* textManager = nullptr;  // "Text Manager"; may be null
  GameObject* ldTrigger = nullptr;    // "LD_Trigger": found, not used further
  std::string levelName;
  bool pending = false;  // the arrival line is still to be shown
};
