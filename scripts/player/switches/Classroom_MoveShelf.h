// The cupboard pushed across the dream classroom's door ("Classroom_MoveShelf", an event on
// "Shelf_Event"): the floor switch beside it slides it away, once, and gives the hero his
// controls back; it also gives the switch's one-time hint, and chimes at each level start
// while it still blocks the door.
#pragma once
#include "engine/Diagnostic.h"
#include "logic/BaseEvent.h"
#include "logic/MonoBehaviour.h"

class GameObject;

class Classroom_MoveShelf : public Script<Classroom_MoveShelf, BaseEvent> {
 public:
  static constexpr float kPush = 2000.0f;  // units per second added to the cupboard's body
  // "Front Door" (the remark in front of the cupboard) is moved out of the room.
  static constexpr float kRemarkAwayX = -1428.0f;

  void Start() override {}
  // The sounds and music it plays by name, for the level check.
  void Uses(NameUses& out) const override;
  void Update() override {}
  void OnLevelStart() override;
  void RunEvent() override;
  void Dump(Json::Value& fields) const override;

  // "Hint 1", the first time only.
  void ShowHint();

  bool moved = false;
  bool hintShown = false;

 private:
  void GiveControlBack();

  GameObject* remark_ = nullptr;       // "Front Door"
  GameObject* player_ = nullptr;       // "Player"
  GameObject* textManager_ = nullptr;  // "Text Manager"
  DiagnoseOnce once_;
};
