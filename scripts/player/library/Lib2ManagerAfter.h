// Script "Lib_2_After_Manager": the reading room at closing time. On the first step of
// the level's load the announcement plays, then dialogue "LibAfter", and when that closes
// the book he read turns into the "BookClue" icon.
#pragma once
#include "logic/MonoBehaviour.h"

class GameObject;

class Lib2ManagerAfter : public Script<Lib2ManagerAfter> {
 public:
  static constexpr float kDialogueDelay = 0.3f;  // seconds after the announcement closes
  static constexpr const char* kAnnouncement =
      "The library is closing soon,\nReaders please put back your books before you leave.";

  void Start() override;
  void Update() override;
  void Dump(Json::Value& fields) const override;

  bool announced = false;
  bool dialoguePending = false;
  float delay = 0.0f;  // seconds, counted 1/60 per logic step
  bool clueShown = false;
  GameObject* textManager = nullptr;  // "Text Manager"; may be null

 private:
  void ShowClue();
};
