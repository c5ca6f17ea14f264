// The dungeon's progress record ("Dungeon_Manager", on "Dungeon_Data", one per room): how
// far the torn clue has come (0 nothing, 1 the left half, 2 the right half alone, 3 both
// joined). It carries over from the previous room's record and puts the room's way on
// where the progress has opened it. It also joins the two halves on screen.
#pragma once
#include "engine/Diagnostic.h"
#include "logic/MonoBehaviour.h"

class Clue;
class GameObject;

class Dungeon_Manager : public Script<Dungeon_Manager> {
 public:
  static constexpr int kLeftHalf = 1;
  static constexpr int kRightHalf = 2;
  static constexpr int kJoined = 3;
  static constexpr float kHalfGrowth = 2.0f;   // "2ndClue" scale per step, up to its size
  static constexpr float kIconSlide = 5.0f;    // the icon's units per step to its join spot
  static constexpr float kTogether = 2.0f;     // both halves' units per step while joining
  static constexpr int kJoinSteps = 60;        // steps the halves slide together

  void Start() override;
  void OnLevelStart() override;
  void Update() override;
  void Dump(Json::Value& fields) const override;
  void Restore(const Json::Value& fields) override;
  void Uses(NameUses& out) const override;

  // A half taken from its table at the world point (x, y).
  void TakeClue(bool isLeft, float x, float y);

  int progress = 0;
  bool joining = false;  // the halves are coming together on screen
  bool slideIn = false;  // the join's last part: both halves slide towards each other
  int timer = 0;         // steps of the slide-in

 private:
  void PlaceWays();
  void StepJoin();
  Clue* Marker();

  bool copied_ = false;
  int placedFor_ = -1;  // the progress the one-time placements were last made for
  GameObject* clue_ = nullptr;
  GameObject* second_ = nullptr;
  DiagnoseOnce once_;
};
