// The whole game in process for the fuzz targets over data files: a scratch copy of the
// game's data tree (levels, archetypes and manifests copied, so that a target may change
// them; the generated pictures, fonts and sounds linked), the game started on it
// headless on the virtual clock with its own tables, and the frames of the hero's walk
// (tools/fuzzing/FuzzRooms.h) through the real main loop.
//
// Each input runs in a freshly started game, as the game binary would run it, so that a
// finding replays from its file alone. A fatal check (bad data: a documented exit with
// status 1) throws FatalExit in the fuzz build; the game is then shut down and the input
// ends there. Only crashes, sanitizer reports and hangs are findings. A throw unwinds
// like any error, destructors and all, where a longjmp would leave half-made objects
// behind; and a fork per input would keep the input's coverage (counted in the child)
// from the fuzzer.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>

class FuzzGame {
 public:
  // Makes the scratch tree (named after target) in the temporary directory.
  explicit FuzzGame(const std::string& target);
  ~FuzzGame();
  FuzzGame(const FuzzGame&) = delete;
  FuzzGame& operator=(const FuzzGame&) = delete;

  // Writes bytes at a path relative to the tree's data/ directory.
  void Write(const std::string& relative, const uint8_t* data, size_t size) const;
  void Write(const std::string& relative, const std::string& text) const;
  std::string Read(const std::string& relative) const;
  // The tree's data/ directory, with a trailing slash.
  std::string Data() const { return root_ + "/data/"; }

  // Starts the game at level, runs the walk for its frames (fewer when the game ends),
  // and shuts it down. False when a fatal check ended the run.
  bool Play(const std::string& level);

 private:
  std::string root_;
  std::string previousDir_;
};
