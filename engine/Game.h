// The program: start-up in the engine's fixed order, the main loop (or the control
// protocol), the exit dump and shutdown.
#pragma once
#include "engine/RunOptions.h"

class Game {
 public:
  // The whole program; returns the exit status.
  static int Run(int argc, char** argv);
  // Start-up steps 1 to 9: engine, settings, window, level manager with the start level,
  // the systems in order, window shown, full screen, Initialize of every system, clock.
  // Raises LevelNotFound for an unknown start level.
  static void StartUp(const RunOptions& options);
  // Destroys the engine and its systems.
  static void ShutDown();

 private:
  static int RunLoop();
  static int RunControl();
  static void WriteDump();
};
