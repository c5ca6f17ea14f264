// Command-line options of the game binary.
#pragma once
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

struct RunOptions {
  bool headless = false;
  bool trace = false;
  bool control = false;
  int frameMs = -1;          // virtual clock step in ms; -1: the wall clock
  bool frameMsGiven = false;  // --frame-ms was on the command line, not implied
  int64_t frames = -1;       // run frames 0..frames-1 then stop; -1: no limit
  std::string replayPath;
  std::string recordPath;
  std::string dumpPath;
  std::string screenshotPath;
  // --shot N FILE (repeatable): the N-th frame as a PNG, as --frames N --screenshot FILE
  // would write it, while the run goes on; one windowed run shoots every chapter.
  std::vector<std::pair<int64_t, std::string>> shots;
  std::string startLevel = "SplashScreen";
  std::string root;
  // Where settings.ini and progress.json live for this run; empty: the XDG places on the
  // wall clock, none at all on the virtual clock (so replays stay exact).
  std::string configDir;
  bool help = false;     // --help: the option list, exit 0
  bool version = false;  // --version: the version line, exit 0

  // The readings of a replay recorded on the wall clock, which the run then takes
  // instead of the implied virtual clock; empty otherwise.
  std::vector<uint32_t> clockReadings;

  bool VirtualClock() const { return frameMs >= 0; }
  bool RecordedClock() const { return !clockReadings.empty(); }

  // Every file or directory the command line names (the shots' files too), for making
  // relative ones absolute before the game changes directory.
  std::vector<std::string*> Paths();

  // Parses argv. On a usage error returns false with error set.
  bool Parse(const std::vector<std::string>& args, std::string& error);
  static const char* Usage();
  static const char* Help();
  static const char* Version();
};
