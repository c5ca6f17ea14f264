// Switch: the final room's switches and the cupboard's.
#include "scripts/player/switches/Switch.h"

#include <string>

#include "graphics/SpriteRenderer.h"
#include "objects/GameObject.h"
#include "scripts/player/switches/Classroom_MoveShelf.h"
#include "scripts/player/switches/CombinationLock.h"
#include "scripts/kit/Partner.h"

namespace {
// Serves two kinds of switch from one class, chosen by the object's name: one sends numbered
// presses and releases to the lock, the other starts the shelf event and has no release.
constexpr const char* kLock = "FinalRoom Door";
constexpr const char* kShelf = "Shelf_Event";
}  // namespace

bool Switch::IsShelfSwitch() const { return owner->name.find("_classroom") != std::string::npos; }

void Switch::Start() {
  FloorSwitch::Start();
  if (!IsShelfSwitch()) ReadIndex();
}

void Switch::PressEnded() {
  if (IsShelfSwitch()) {
    // The hint pauses the animation, which looks like its end to the caller; the press must wait
    // until X lets it play on.
    if (awaitingX) return;
    consumed = true;
    if (auto* shelf = FindPartnerScript<Classroom_MoveShelf>(target, kShelf, once_, "Switch", "the cupboard stays"))
      shelf->RunEvent();
    return;
  }
  consumed = true;
  ReadIndex();
  if (switchIndex < 0) return;
  if (auto* lock = FindPartnerScript<CombinationLock>(target, kLock, once_, "Switch", "the press is lost"))
    lock->Press(switchIndex);
}

void Switch::WhileHeld() {
  // hintShown is not cleared by Raise, so stepping off and on again does not repeat the hint.
  if (!IsShelfSwitch() || hintShown || holdTime < kHintAfter) return;
  if (auto* shelf = FindPartnerScript<Classroom_MoveShelf>(target, kShelf, once_, "Switch", "no hint is shown"))
    shelf->ShowHint();
  // Pauses the press part-way; FloorSwitch::Update starts the sprite again when X is down and
  // clears awaitingX.
  Sprite()->play = false;
  hintShown = awaitingX = true;
}

void Switch::Released() {
  if (IsShelfSwitch()) return;
  ReadIndex();
  if (switchIndex < 0) return;
  if (auto* lock = FindPartnerScript<CombinationLock>(target, kLock, once_, "Switch", "the release is lost"))
    lock->Release(switchIndex);
}
