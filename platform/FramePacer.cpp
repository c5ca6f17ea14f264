// The 1/60 s grid and its re-basing.
#include "platform/FramePacer.h"

void FramePacer::Start(uint64_t ticksPerSecond, bool vsync) {
  ticksPerSecond_ = ticksPerSecond;
  period_ = static_cast<uint64_t>(static_cast<double>(ticksPerSecond) / 60.0);
  vsync_ = vsync;
  deadline_ = 0;
}

uint64_t FramePacer::AfterSwap(uint64_t began, uint64_t ended) {
  // A driver may accept the swap interval and still return at once (software renderers
  // do): a swap that did not wait at all is treated as unpaced.
  if (vsync_ && (ended - began) * 1000 / ticksPerSecond_ >= 2) {
    deadline_ = 0;
    return ended;
  }
  if (deadline_ == 0 || ended >= deadline_) {
    // The first frame, or one that overran its slot: the next starts now.
    deadline_ = ended + period_;
    return ended;
  }
  const uint64_t start = deadline_;
  deadline_ += period_;
  return start;
}
