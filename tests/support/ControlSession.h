// Drives the game binary through --control over pipes, the way an external test driver
// does: send a command, read lines until its answer.
#pragma once
#include <sys/types.h>

#include <string>
#include <vector>

class ControlSession {
 public:
  // Starts build/ostrels --control plus args.
  explicit ControlSession(const std::vector<std::string>& args);
  ~ControlSession();
  ControlSession(const ControlSession&) = delete;
  ControlSession& operator=(const ControlSession&) = delete;

  // Sends one command and returns its answer line ("ok N", "end N S", "error ...", or a
  // dump); every other line read meanwhile is kept in Output().
  std::string Send(const std::string& command);
  // Closes standard input and waits; returns the exit status.
  int Finish();
  const std::vector<std::string>& Output() const { return output_; }
  pid_t Pid() const { return pid_; }

 private:
  std::string ReadLine();

  pid_t pid_ = -1;
  int toChild_ = -1;
  int fromChild_ = -1;
  std::string buffer_;
  std::vector<std::string> output_;
};
