// Wall and virtual millisecond clocks.
#include "platform/Clock.h"

#include <chrono>
#include <utility>

// Hands out millisecond readings from a source fixed at construction: recorded readings come
// first, then a virtual counter, then the steady clock. An empty recording therefore behaves as a
// wall clock.
Clock::Clock() = default;

Clock::Clock(uint32_t stepMs, uint32_t start) : virtual_(true), step_(stepMs), next_(start) {}

Clock::Clock(std::vector<uint32_t> readings) : readings_(std::move(readings)) {
  // Readings 100, 116, 133 give a step of 17, so the clock goes on with 150 and 167.
  step_ = readings_.size() >= 2 ? readings_.back() - readings_[readings_.size() - 2] : 16;
  next_ = readings_.empty() ? 0 : readings_.back() + step_;
}

uint32_t Clock::TimeGetTime() {
  if (!readings_.empty()) {
    if (nextReading_ < readings_.size()) return readings_[nextReading_++];
    const uint32_t now = next_;
    next_ += step_;
    return now;
  }
  if (virtual_) {
    uint32_t now = next_;
    next_ += step_;  // unsigned: wraps like the real counter
    return now;
  }
  using namespace std::chrono;
  auto ms = duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
  return static_cast<uint32_t>(ms);
}
