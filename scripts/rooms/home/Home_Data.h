// The morning's progress counter, on the object "Home_Data" of every home level. Each
// home level has its own copy; at each level start it takes over the count of the home
// level the hero comes from, and dresses the hero once he has changed.
#pragma once
#include "logic/MonoBehaviour.h"

class GameObject;

class Home_Data : public Script<Home_Data> {
 public:
  // The steps of the morning, in order.
  static constexpr int kNothingDone = 0;
  static constexpr int kWashed = 1;
  static constexpr int kDressed = 2;
  static constexpr int kMayLeave = 3;

  void Start() override;
  void Update() override {}
  void OnLevelStart() override;
  void Dump(Json::Value& fields) const override;
  void Restore(const Json::Value& fields) override;

  // The current level's record, or null when the level has none.
  static Home_Data* Find();
  // The hero's animation name without its "_sleepwear" part, set again on his sprite.
  static void Dress(GameObject* hero);

  int progress = kNothingDone;  // 0 nothing done, 1 washed, 2 dressed, 3 may leave
  GameObject* player = nullptr;  // "Player"; may be null

 private:
  // After a reset OnLevelStart runs before Start: "Player" is looked up where needed.
  GameObject* Player();
};
