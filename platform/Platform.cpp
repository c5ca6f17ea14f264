// The shared message queue of both backends.
#include "platform/Platform.h"

// Hands out queued messages oldest first, pumping machine events in before each take, while Queue
// filters what the machine reports and keeps focused_ in step with the last Activate queued.
bool Platform::TakeMessage(WindowMessage& out, bool background) {
  Pump(background && pacing_ && queue_.empty() ? 16 : 0);
  if (queue_.empty()) return false;
  out = queue_.front();
  queue_.pop_front();
  return true;
}

void Platform::Queue(const WindowMessage& message) {
  if (deterministic_) {
    if (message.type == WindowMessageType::Paint) return;
    if (message.type == WindowMessageType::Activate && (message.wParam != 0) == focused_) return;
  }
  if (message.type == WindowMessageType::Activate) focused_ = message.wParam != 0;
  queue_.push_back(message);
}
