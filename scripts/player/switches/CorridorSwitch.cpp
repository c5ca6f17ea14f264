// CorridorSwitch: delivery to the corridor lock.
#include "scripts/player/switches/CorridorSwitch.h"

#include "scripts/player/switches/CombinationLock.h"
#include "scripts/kit/Partner.h"

namespace {
// Passes the switch's press and release on to the lock found on this object, using the number read
// from the switch's own name.
constexpr const char* kLock = "Door";
}

void CorridorSwitch::Start() {
  FloorSwitch::Start();
  ReadIndex();
}

void CorridorSwitch::PressEnded() {
  // Set before the lock is called, because a press that resets the lock raises the switches, and
  // setting it afterwards would undo that.
  consumed = true;
  ReadIndex();
  if (switchIndex < 0) return;
  if (auto* lock = FindPartnerScript<CombinationLock>(target, kLock, once_, "CorridorSwitch", "the press is lost"))
    lock->Press(switchIndex);
}

void CorridorSwitch::Released() {
  ReadIndex();
  if (switchIndex < 0) return;
  if (auto* lock = FindPartnerScript<CombinationLock>(target, kLock, once_, "CorridorSwitch", "the release is lost"))
    lock->Release(switchIndex);
}
