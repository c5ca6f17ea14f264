// Where the player's own files live: settings.ini under $XDG_CONFIG_HOME/quillmoor and
// progress.json under $XDG_DATA_HOME/quillmoor (~/.config and ~/.local/share when unset).
// Runs on the virtual or a recorded clock (replays, --control, tests) keep none, so that
// they play the same on every machine, unless --config-dir names a directory for both.
#pragma once
#include <string>

struct RunOptions;

class UserFiles {
 public:
  // The file's path for this run; empty when the run keeps no such file.
  static std::string SettingsPath(const RunOptions& options);
  static std::string ProgressPath(const RunOptions& options);
  // The same for the running engine's options.
  static std::string SettingsPath();
  static std::string ProgressPath();
  // Writes bytes whole at path through platform/OutputFile (a temporary file beside it,
  // then a rename), making its directory first. False with error set when anything failed; the old file then stays.
  static bool Write(const std::string& path, const std::string& bytes, std::string& error);
};
