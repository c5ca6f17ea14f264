// The school uniform laid out in the bedroom ("Clothes_Event", run from
// "Clothes_Interaction"): once he has washed, the hero changes into it, the pyjamas stay
// behind in its place and the interaction area switches off.
#pragma once
#include <string>

#include "logic/BaseEvent.h"

class GameObject;

class Room_ChangeClothes : public Script<Room_ChangeClothes, BaseEvent> {
 public:
  void Start() override;
  void Update() override {}
  void RunEvent() override;
  void Dump(Json::Value& fields) const override;

  // The line before washing: the key is the owner's name without "_Event" ("Clothes").
  std::string NotYetKey() const;

  GameObject* player = nullptr;       // "Player"; may be null
  GameObject* interaction = nullptr;  // "Clothes_Interaction"; may be null
  GameObject* xButton = nullptr;      // "X Button"; may be null
  bool done = false;
};
