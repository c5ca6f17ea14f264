// Helpers for tests that drive a real window under Xvfb: shell commands (xdotool) and
// the X window of a running game.
#pragma once
#include <sys/types.h>

#include <string>

class Desktop {
 public:
  // Standard output of a shell command.
  static std::string Run(const std::string& command);
  // The id of the visible X window of process pid (waits for it), or "" when none.
  static std::string WindowOf(pid_t pid);
};
