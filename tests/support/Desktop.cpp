// Shell and xdotool helpers for window tests.
#include "tests/support/Desktop.h"

#include <array>
#include <cstdio>
#include <memory>

// Runs a shell command and gathers its standard output piece by piece; WindowOf uses it to ask
// xdotool for a window id.
std::string Desktop::Run(const std::string& command) {
  std::string out;
  std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(command.c_str(), "r"), pclose);
  if (!pipe) return out;
  std::array<char, 256> buf;
  while (fgets(buf.data(), buf.size(), pipe.get())) out += buf.data();
  return out;
}

std::string Desktop::WindowOf(pid_t pid) {
  // --sync makes xdotool wait for a match; head keeps the first id.
  std::string id = Run("xdotool search --sync --onlyvisible --pid " + std::to_string(pid) +
                       " 2>/dev/null | head -n 1");
  while (!id.empty() && (id.back() == '\n' || id.back() == '\r')) id.pop_back();
  return id;
}
