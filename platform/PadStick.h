// A pad's left stick read as one arrow key: the dominant axis only, with a dead zone that
// presses at one deflection and releases at a smaller one, so a thumb resting near the
// edge does not flicker the walk on and off. No SDL here; the values are already scaled.
#pragma once
#include <cstdint>

class PadStick {
 public:
  // A stick pushed less than this far (of full travel) presses nothing.
  static constexpr float kPress = 0.35f;
  // A held direction lets go only when the stick falls back below this.
  static constexpr float kRelease = 0.25f;
  // A held direction gives way to the other axis only when that one leads by this much,
  // so a stick held on the diagonal does not alternate between two arrows.
  static constexpr float kSwitchMargin = 0.1f;

  // x grows to the right, y downwards, both in [-1, 1].
  void Move(float x, float y);
  // The arrow key held (platform/Keys.h), or 0 for none.
  uint16_t Key() const { return key_; }

 private:
  uint16_t key_ = 0;
};
