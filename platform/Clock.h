// The millisecond timer behind the frame clock: the wall clock in ordinary play, or a
// virtual clock that advances a fixed step per reading (replays, tests, headless runs).
#pragma once
#include <cstdint>

class Clock {
 public:
  // A wall clock.
  Clock();
  // A virtual clock: every reading advances it by stepMs; the first reading returns start.
  Clock(uint32_t stepMs, uint32_t start);

  // Milliseconds as an unsigned 32-bit counter that wraps around.
  uint32_t TimeGetTime();
  bool IsVirtual() const { return virtual_; }

 private:
  bool virtual_ = false;
  uint32_t step_ = 0;
  uint32_t next_ = 0;
};
