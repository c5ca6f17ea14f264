// An in-process game for tests: starts the engine headless on the virtual clock in a
// fixture tree (changing into it), runs frames, and shuts down and changes back when it
// goes out of scope.
#pragma once
#include <string>

#include "engine/Game.h"
#include "engine/RunOptions.h"
#include "platform/WindowMessage.h"
#include "scripts/GameTables.h"

class FixtureTree;

class TestGame {
 public:
  // Starts at startLevel; frameMs is the virtual clock step. tables: the game's own
  // unless a test hands in only what it needs (then the scripts library is not linked).
  TestGame(const FixtureTree& tree, const std::string& startLevel, int frameMs = 16,
           const GameTables& tables = QuillmoorTables());
  TestGame(const FixtureTree& tree, const RunOptions& options,
           const GameTables& tables = QuillmoorTables());
  ~TestGame();
  TestGame(const TestGame&) = delete;
  TestGame& operator=(const TestGame&) = delete;

  // Runs n passes of the main loop (Frame, Alt+F4, jump keys); false if the loop ended.
  bool RunFrames(int n);
  // Queues a window message for the next frame, as a replay would.
  void Post(const WindowMessage& message);
  void Key(uint16_t key, bool down);

 private:
  void Start(const FixtureTree& tree, const RunOptions& options, const GameTables& tables);
  std::string previousDir_;
};
