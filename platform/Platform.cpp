// The shared message queue of both backends.
#include "platform/Platform.h"

bool Platform::TakeMessage(WindowMessage& out, bool background) {
  Pump(background && pacing_ && queue_.empty() ? 16 : 0);
  if (queue_.empty()) return false;
  out = queue_.front();
  queue_.pop_front();
  return true;
}
