// A one-time floor plate of the dungeon that opens a way elsewhere in the room: the first
// touch, by the hero or the clone, says so, tours the camera to the way (the whole tour:
// there, a hold, back, and the body under control walks again), and two seconds later
// kicks the blocking stones aside. Each plate script is one row: its line, its tour's
// target and its kicks.
#pragma once
#include <vector>

#include "engine/Diagnostic.h"
#include "logic/MonoBehaviour.h"

class GameObject;

class DungeonPlate : public MonoBehaviour {
 public:
  static constexpr float kTourSpeed = 20.0f;  // camera units per step
  static constexpr float kTourHold = 1.5f;    // seconds
  static constexpr int kKickAfter = 120;      // steps from the touch

  struct Kick {
    const char* object;
    float vx;  // units per second, once
  };
  struct Row {
    const char* line;
    float tourX;
    float tourY;
    std::vector<Kick> kicks;
  };

  void Start() override;
  void Update() override;
  void OnCollisionEnter(GameObject* other) override;
  void Dump(Json::Value& fields) const override;
  void Uses(NameUses& out) const override;

  bool pressed = false;
  int timer = 0;  // steps since the touch
  bool moved = false;

 protected:
  virtual const Row& Plate() const = 0;
  virtual const char* Unit() const = 0;

 private:
  GameObject* player_ = nullptr;
  GameObject* text_ = nullptr;
  GameObject* camera_ = nullptr;
  DiagnoseOnce once_;
};
