// The school chapter's record of progress, on "School_Data" (first visit) or
// "School_Data_After" (after the hospital) in every school level. At each level start it
// copies the flags of the previous level's record, so they travel with the hero; it also
// announces found items through the clue marker.
#pragma once
#include "logic/MonoBehaviour.h"

class GameObject;

class School_Data : public Script<School_Data> {
 public:
  void Start() override;
  void Update() override {}
  void OnLevelStart() override;
  void Dump(Json::Value& fields) const override;
  void Restore(const Json::Value& fields) override;

  // Shows a found item with the clue marker at the world point (x, y): kind 0 the locker
  // key (clue stage 1), 1 the lock's note (clue stage 2), 2 the cage key.
  void SetClueTarget(int kind, float x, float y);

  bool fromAfter = false;  // copied from a "School_Data_After" record
  bool itemTaken = false;  // first visit: the flower key; after: the cage key
  bool laptop1Unplugged = false;  // on "School_Floor_1_After"
  bool breakerTried = false;
  bool darkClassroomSeen = false;  // "ClassRoom_somnel_After" was entered
  bool laptop2Unplugged = false;   // on "School_Floor_2_After"
  int clueStage = 0;  // 0 none, 1 the locker key shown, 2 the locker note shown
  GameObject* player = nullptr;  // "Player"; may be null
  GameObject* clue = nullptr;    // "Clue"; may be null
};
