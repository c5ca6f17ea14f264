// Running a command through the shell from a chosen directory, for the tests that run
// the game the way a player's desktop or terminal does (another binary, another place).
#pragma once
#include <string>

struct ShellResult {
  int status = -1;
  std::string out;  // standard output and standard error together
};

// Runs `command` with /bin/sh in directory dir; its output is collected.
ShellResult RunIn(const std::string& dir, const std::string& command);
// A fresh empty directory under /tmp, named for the test.
std::string FreshDir(const std::string& name);
// Quotes a word for the shell.
std::string Quoted(const std::string& word);
