// The text box as a player reads it, for the room tests that link the game's scripts: X
// pressed and held four steps, then let go, until the box closes (each press first
// finishes the typing).
#pragma once
#include "platform/Keys.h"
#include "scripts/narrative/TextManager.h"
#include "tests/support/TestRoom.h"

namespace textbox {

// The level's text box; null when the level has none.
inline TextManager* Box() { return TestRoom::Script<TextManager>("Text Manager"); }

// X until the box closes, stopping in the step in which it does; false if it stays open
// after forty presses. A level without a box counts as read.
inline bool Read(TestRoom& room) {
  for (int guard = 0; guard < 40 && Box() && Box()->active; ++guard) {
    room.Down(keys::kKeyX);
    room.Steps(4);
    room.Up(keys::kKeyX);
    for (int i = 0; i < 8 && Box()->active; ++i) room.Steps(1);
  }
  return !Box() || !Box()->active;
}

}  // namespace textbox
