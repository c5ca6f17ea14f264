// When the next frame may start after a buffer swap. Frames that keep up start on a
// fixed 1/60 s grid; a frame that ends after its slot starts the next one at once and
// the grid re-bases on it, so frames of 20 ms run at a 20 ms period rather than waiting
// for the slot after (33 ms). A swap that itself waited for the display (a real vsync)
// decides alone. Times are ticks of any monotonic counter.
#pragma once
#include <cstdint>

class FramePacer {
 public:
  // ticksPerSecond: the counter's rate; vsync: the swap interval was accepted.
  void Start(uint64_t ticksPerSecond, bool vsync);
  // A swap ran from began to ended; returns the tick the next frame starts at (ended
  // when it may start at once).
  uint64_t AfterSwap(uint64_t began, uint64_t ended);

 private:
  uint64_t ticksPerSecond_ = 1000;
  uint64_t period_ = 0;
  bool vsync_ = false;
  uint64_t deadline_ = 0;  // when the next frame may start; 0: no slot yet
};
