// Keyboard state from raw input, and the game's "press": IsKeyReleased reports a key
// once it comes up, but only if somebody asked about it while it was held. A level start
// forgets the releases nobody read; a key held through it keeps its latch.
#pragma once
#include <cstdint>
#include <deque>
#include <map>

#include "engine/System.h"

class InputSys : public System {
 public:
  InputSys();
  ~InputSys() override;

  // Clears the latches of the keys whose release was reported last frame.
  void Update(float dt) override;
  // Raw keyboard input needs no registration on this platform; kept for the order.
  void Initialize() override {}
  void Clear() override {}
  void SendMessage(Message* message) override;

  std::map<uint16_t, bool> keyDown;     // last reported state: true held
  std::map<uint16_t, bool> keyLatched;  // seen held by IsKeyReleased, release not yet cleared
  std::deque<uint16_t> releaseQueue;    // released this frame; unlatched next frame
};

extern InputSys* INPUTSYS;

// Is key held now? False for a key never reported.
bool IsKeyDown(uint16_t key);
// True, for the rest of this frame, once a key that was polled while held has come up.
bool IsKeyReleased(uint16_t key);
