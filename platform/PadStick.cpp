// The stick's dead zone and dominant axis.
#include "platform/PadStick.h"

#include <cmath>

#include "platform/Keys.h"

namespace {

uint16_t HorizontalKey(float x) { return x < 0.0f ? keys::kLeft : keys::kRight; }
uint16_t VerticalKey(float y) { return y < 0.0f ? keys::kUp : keys::kDown; }
bool IsHorizontal(uint16_t key) { return key == keys::kLeft || key == keys::kRight; }

}  // namespace

void PadStick::Move(float x, float y) {
  const float ax = std::fabs(x);
  const float ay = std::fabs(y);
  if (key_ != 0) {
    const bool horizontal = IsHorizontal(key_);
    const float along = horizontal ? x : y;
    const float own = horizontal ? ax : ay;
    const float other = horizontal ? ay : ax;
    // Still pushed the same way, past the release point, and not overtaken.
    const bool sameWay = (horizontal ? HorizontalKey(along) : VerticalKey(along)) == key_;
    if (sameWay && own >= kRelease && !(other >= kPress && other > own + kSwitchMargin)) return;
  }
  // From rest (or after letting go) only a push past the press point counts, along the
  // axis pushed further; an exact diagonal walks sideways.
  key_ = 0;
  if (ax >= ay && ax >= kPress) key_ = HorizontalKey(x);
  else if (ay > ax && ay >= kPress) key_ = VerticalKey(y);
}
