// The quit signals' handler.
#include "platform/QuitSignal.h"

#include <csignal>

namespace {

volatile std::sig_atomic_t raised = 0;

void Note(int) { raised = 1; }

}  // namespace

void QuitSignal::Install() {
  struct sigaction action {};
  action.sa_handler = Note;
  sigemptyset(&action.sa_mask);
  // No SA_RESTART: a --control run waiting for its next command wakes up to quit.
  action.sa_flags = SA_RESETHAND;
  sigaction(SIGTERM, &action, nullptr);
  sigaction(SIGINT, &action, nullptr);
}

bool QuitSignal::Raised() { return raised != 0; }

bool QuitSignal::Take() {
  if (!raised) return false;
  raised = 0;
  return true;
}
