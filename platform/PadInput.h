// Every pad plugged in, read as the keyboard keys the game already knows: the d-pad and
// the left stick give the arrows, A gives X, B and Y give Space, Start and Back give
// Escape. A key goes down when the first source holds it and up when the last lets go,
// whichever pads and controls those are, so two pads (or the stick and the d-pad) never
// release each other's walk. No SDL here: the platform feeds it its pads' readings and
// posts the key changes it returns as ordinary key messages.
#pragma once
#include <cstdint>
#include <map>
#include <vector>

#include "platform/PadStick.h"

// The pad controls the game reads (named after the standard pad's layout).
enum class PadButton { A, B, X, Y, Back, Start, DpadUp, DpadDown, DpadLeft, DpadRight };

struct PadKeyChange {
  uint16_t key;  // platform/Keys.h
  bool down;
};

class PadInput {
 public:
  // The key a button gives, or 0 for a button the game does not read.
  static uint16_t KeyOf(PadButton button);

  // pad: any number that names one pad while it is plugged in.
  std::vector<PadKeyChange> Button(int pad, PadButton button, bool down);
  // The left stick, x to the right and y downwards, each in [-1, 1].
  std::vector<PadKeyChange> Stick(int pad, float x, float y);
  // A pad unplugged: whatever it held lets go.
  std::vector<PadKeyChange> Remove(int pad);
  // SDL reports an axis as -32768 to 32767.
  static float AxisValue(int raw);

 private:
  // What one pad holds: a count per key of the controls holding it, and its stick.
  struct Pad {
    std::map<uint16_t, int> held;
    PadStick stick;
  };
  // One more (or one fewer) holder of key on a pad; the changes that makes for the game.
  void Hold(Pad& pad, uint16_t key, bool down, std::vector<PadKeyChange>& changes);

  std::map<int, Pad> pads_;
  std::map<uint16_t, int> holders_;  // per key: the pads holding it
};
