// The one engine object: it owns the systems, measures frame time, runs the frame, and
// carries out the level change and reset requested during a frame at its end. It also
// holds the run options, the virtual clock, the replay input and the trace writer, so
// that no other state lives outside the named globals.
#pragma once
#include <cstdint>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "engine/RunOptions.h"
#include "platform/Clock.h"
#include "platform/ReplayInput.h"

class System;

class Engine {
 public:
  Engine();
  ~Engine();

  std::vector<System*> systems;  // owned, in creation (and update) order
  bool resetPending = false;
  uint32_t lastTime = 0;  // ms timer value at the previous frame
  bool running = true;
  float dt = 0.0f;  // seconds; the last frame's duration
  bool windowActive = true;

  RunOptions options;
  Clock clock;
  ReplayInput replay;  // replay file and control-protocol events
  std::unique_ptr<std::ofstream> record;  // --record: the session's input, as a replay
  uint64_t frame = 0;  // index of the frame being run; after the loop, frames run
  std::string readingFile;  // the data file being read, named by diagnostics

  // One frame: clock, every system's Update, then the pending switch and reset.
  void Frame();
  // One pass of the main loop: queued input for this frame, Frame(), Alt+F4, the level
  // jump keys, the frame limit. False once the loop should end.
  bool LoopPass();
  // Destroys the systems (in order) and the script registry.
  void Shutdown();

  // "trace <frame> <event> <args>" on standard output when --trace is on.
  void Trace(const std::string& event, const std::string& args = "") const;
  // Under --control, tells the driver the game has ended.
  void ReportEnd(int status);

 private:
  bool endReported_ = false;
};

extern Engine* ENGINE;
