// The millisecond timer behind the frame clock: the wall clock in ordinary play, a
// virtual clock that advances a fixed step per reading (replays, tests, headless runs),
// or the readings a session recorded on the wall clock (its replay).
#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

class Clock {
 public:
  // A wall clock.
  Clock();
  // A virtual clock: every reading advances it by stepMs; the first reading returns start.
  Clock(uint32_t stepMs, uint32_t start);
  // A recorded clock: the readings in order; past the last one it goes on by the last
  // interval recorded (16 ms when there is only one reading).
  explicit Clock(std::vector<uint32_t> readings);

  // Milliseconds as an unsigned 32-bit counter that wraps around.
  uint32_t TimeGetTime();
  // Only a virtual clock; a recorded one is journaled again by --record.
  bool IsVirtual() const { return virtual_; }

 private:
  bool virtual_ = false;
  std::vector<uint32_t> readings_;  // a recorded clock's; empty otherwise
  std::size_t nextReading_ = 0;
  uint32_t step_ = 0;
  uint32_t next_ = 0;
};
