// The three-stage lock of the final room ("FinalDoor", on "FinalRoom Door"): switches 2
// and 4 together, then 1, then 0 and 3 together; each solved stage lights its pair of
// bulbs beside the door. Its hints follow how far the school record has come: one counter
// of failures for each clue stage.
#pragma once
#include <array>

#include "scripts/player/switches/CombinationLock.h"

class GameObject;

class Door : public Script<Door, CombinationLock> {
 public:
  static constexpr int kStages = 3;

  void Start() override;
  // The sounds and music it plays by name, for the level check.
  void Uses(NameUses& out) const override;

 protected:
  int CountFailure() override;
  void StageSolved(int solved) override;
  void StagesCleared() override;
  void Open() override;

 private:
  int ClueStage();
  void LightPair(int pair, int cell);

  GameObject* record_ = nullptr;  // "School_Data"
  std::array<GameObject*, 2 * kStages> bulbs_{};  // "Bulb Left i", "Bulb Right i"
};
