// Wall and virtual millisecond clocks.
#include "platform/Clock.h"

#include <chrono>

Clock::Clock() = default;

Clock::Clock(uint32_t stepMs, uint32_t start) : virtual_(true), step_(stepMs), next_(start) {}

uint32_t Clock::TimeGetTime() {
  if (virtual_) {
    uint32_t now = next_;
    next_ += step_;  // unsigned: wraps like the real counter
    return now;
  }
  using namespace std::chrono;
  auto ms = duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
  return static_cast<uint32_t>(ms);
}
