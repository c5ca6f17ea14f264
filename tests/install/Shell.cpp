// Shell runs for the install tests.
#include "tests/install/Shell.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

std::string Quoted(const std::string& word) {
  std::string out = "'";
  // Inside single quotes the shell treats only the quote itself specially, so each one closes the
  // string, adds an escaped quote and opens it again: it's becomes 'it'\''s'.
  for (char c : word) out += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return out + "'";
}

std::string FreshDir(const std::string& name) {
  // The process id keeps test processes that run side by side apart.
  const std::string dir = "/tmp/quillmoor-" + name + "-" + std::to_string(getpid());
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  return dir;
}

ShellResult RunIn(const std::string& dir, const std::string& command) {
  const std::string log = "/tmp/quillmoor-shell-" + std::to_string(getpid()) + ".log";
  const std::string line =
      "cd " + Quoted(dir) + " && (" + command + ") > " + Quoted(log) + " 2>&1";
  ShellResult r;
  const int raw = std::system(line.c_str());
  // A shell ended by a signal, or one that could not be started, gives -1.
  r.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
  std::ifstream in(log);
  std::ostringstream text;
  text << in.rdbuf();
  r.out = text.str();
  std::filesystem::remove(log);
  return r;
}
