// The corridor door of the dream school ("Corridor_Manager", on the object "Door"): its
// two switches must be held at once, so the hero needs his clone. It counts failures for
// its one hint and, once open, simply vanishes.
#pragma once
#include "scripts/player/switches/CombinationLock.h"

class GameObject;

class CorridorManager : public Script<CorridorManager, CombinationLock> {
 public:
  static constexpr int kHintAt = 4;  // failures before "Hint 1"
  // "Front Door" (the remark in front of the door) is moved out of the way.
  static constexpr float kRemarkAwayY = 697.5f;

  void Start() override;
  // The sounds and music it plays by name, for the level check.
  void Uses(NameUses& out) const override;

 protected:
  int CountFailure() override;
  void Open() override;

 private:
  GameObject* remark_ = nullptr;  // "Front Door"
};
