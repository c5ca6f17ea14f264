// One run of the game binary on a replay file, with --trace and --dump: the result, the
// trace lines, and the state dump after the last frame (as text and parsed). Headless on
// the virtual clock unless the options say otherwise.
#pragma once
#include <json/value.h>

#include <string>
#include <vector>

#include "tests/support/GameProcess.h"

struct ReplayOptions {
  std::string root{};    // --root; empty: the directory the test runs in
  std::string replay{};  // the replay file; empty: none
  long frames = -1;      // --frames; -1: none
  std::string start{};   // --start-level; empty: the splash screen
  bool headless = true;
  int frameMs = -1;      // --frame-ms; -1: implied by the replay (or the wall clock)
  // Where the dump goes; empty: <root>/dump.json when a root is given, else a scratch file.
  std::string dump{};
  std::vector<std::string> extra{};  // more options
  std::vector<std::string> env{};    // NAME=value for the child
};

struct ReplayRun {
  GameResult result;
  std::vector<std::string> trace{};
  std::string dumpText;
  Json::Value dump;
};

ReplayRun PlayReplay(const ReplayOptions& options);

// The replays of tests/replays (each <name>.txt), by name, sorted.
std::vector<std::string> ReplayNames();
