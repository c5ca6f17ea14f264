// Child-process runner for the game binary.
#include "tests/support/GameProcess.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "tests/support/Files.h"
#include "tests/support/FixtureTree.h"

std::string GameProcess::Binary() { return OSTRELS_BINARY; }

namespace {

std::string Quote(const std::string& s) {
  std::string q = "'";
  for (char c : s) q += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return q + "'";
}

}  // namespace

GameResult GameProcess::Run(const std::vector<std::string>& args, const std::string& input,
                            const std::vector<std::string>& env) {
  return RunIn("", args, input, env);
}

GameResult GameProcess::RunIn(const std::string& dir, const std::vector<std::string>& args,
                              const std::string& input, const std::vector<std::string>& env) {
  FixtureTree scratch;
  scratch.Write("stdin.txt", input);
  std::string command = dir.empty() ? "" : "cd " + Quote(dir) + " && ";
  // A run on the wall clock would read the player's own settings and save; the child gets
  // empty places of its own (a test's env may still name others).
  command += "XDG_CONFIG_HOME=" + Quote(scratch.Path("config")) +
             " XDG_DATA_HOME=" + Quote(scratch.Path("share")) + " ";
  for (const std::string& e : env) command += e + " ";
  command += Quote(Binary());
  for (const std::string& a : args) command += " " + Quote(a);
  command += " < " + Quote(scratch.Path("stdin.txt"));
  command += " > " + Quote(scratch.Path("out.txt"));
  command += " 2> " + Quote(scratch.Path("err.txt"));
  GameResult result;
  int raw = std::system(command.c_str());
  if (WIFEXITED(raw)) result.status = WEXITSTATUS(raw);
  else if (WIFSIGNALED(raw)) result.status = 128 + WTERMSIG(raw);
  result.out = ReadFile(scratch.Path("out.txt"));
  result.err = ReadFile(scratch.Path("err.txt"));
  return result;
}

std::vector<std::string> GameResult::TraceLines() const {
  std::vector<std::string> lines;
  std::istringstream in(out);
  std::string line;
  while (std::getline(in, line))
    if (line.rfind("trace ", 0) == 0) lines.push_back(line);
  return lines;
}
