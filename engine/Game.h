// The program: start-up in the engine's fixed order, the main loop (or the control
// protocol), the exit dump and shutdown. With StateDump and RunOptions it is the
// application library: the one place where the engine's systems and the game's tables
// meet.
#pragma once
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/RunOptions.h"
#include "logic/ScriptRegistry.h"
#include "objects/GameObjectFactory.h"

// The tables a game hands the engine at start-up: the scripts the registry installs, the
// component classes the factory makes, and the debug jump keys. The engine holds no game
// names of its own; a test hands in only the rows it needs.
struct GameTables {
  std::vector<ScriptRow> scripts;
  std::vector<ComponentRow> components;
  std::vector<JumpKey> jumpKeys;
  // Heard at every level start before its scripts and after them
  // (Level_Manager::beforeLevelStart, afterLevelStart); either may be null.
  void (*beforeLevelStart)(const std::string& levelName) = nullptr;
  void (*afterLevelStart)(const std::string& levelName) = nullptr;
  // Objects, by name, that walk through each other instead of being pushed apart.
  std::vector<std::pair<std::string, std::string>> unpushedPairs;
};

class Game {
 public:
  // The exit status of a run whose output (--dump, --record, --screenshot) could not be
  // written: beside 0 normal end, 1 bad data, 2 bad usage, 3 no window.
  static constexpr int kLostOutput = 4;

  // The whole program; returns the exit status.
  static int Run(int argc, char** argv, const GameTables& tables);
  // Start-up steps 1 to 9: engine, settings, window, level manager with the start level,
  // the systems in order, window shown, full screen, Initialize of every system, clock.
  // Raises LevelNotFound for an unknown start level.
  static void StartUp(const RunOptions& options, const GameTables& tables);
  // Destroys the engine, its systems and the script registry.
  static void ShutDown();

 private:
  static int RunLoop();
  static int RunControl();
  // False (reported) when the dump asked for could not be written.
  static bool WriteDump();
  // The one message of an output that was not written; what names it ("the dump").
  static void ReportLostOutput(const char* what, const std::string& path, const std::string& error);
};
