// Runs the game binary as a child process (as players and external drivers do) and
// collects its exit status, standard output and standard error.
#pragma once
#include <string>
#include <vector>

struct GameResult {
  int status = -1;  // exit status; 128 + signal when killed by one
  std::string out;
  std::string err;
  // Lines of standard output starting with "trace ".
  std::vector<std::string> TraceLines() const;
};

class GameProcess {
 public:
  // Runs build/ostrels with args; input is fed to standard input.
  static GameResult Run(const std::vector<std::string>& args, const std::string& input = "",
                        const std::vector<std::string>& env = {});
  // As Run, started in directory dir (as a player starts it from a terminal).
  static GameResult RunIn(const std::string& dir, const std::vector<std::string>& args,
                          const std::string& input = "", const std::vector<std::string>& env = {});
  static std::string Binary();
};
