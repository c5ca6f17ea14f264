// The one engine object: it owns the systems, measures frame time and runs the frame;
// at its end each system gets EndFrame (where the level manager carries out the switch
// and reset asked for during the frame). It also holds the run options, the clock, the
// replay input and the record of the session, so that no other state lives outside the
// named globals. Code that only traces includes engine/Trace.h instead.
#pragma once
#include <cstdint>
#include <iosfwd>
#include <memory>
#include <string>
#include <vector>

#include "platform/Clock.h"
#include "platform/OutputFile.h"

class ReplayInput;
class System;
struct RunOptions;

// A debug key: when released, the game is rebuilt at level (a chapter's first room).
struct JumpKey {
  uint16_t key;
  std::string level;
};

class Engine {
 public:
  Engine();
  ~Engine();

  std::vector<System*> systems;  // owned, in creation (and update) order
  bool resetPending = false;  // carried out by the level manager at the end of the frame
  uint32_t lastTime = 0;  // ms timer value at the previous frame
  bool running = true;
  float dt = 0.0f;  // seconds; the last frame's duration
  bool windowActive = true;

  std::unique_ptr<RunOptions> options;  // never null
  Clock clock;
  std::unique_ptr<ReplayInput> replay;  // replay file and control-protocol events; never null
  std::unique_ptr<OutputFile> record;  // --record: the session's input, as a replay
  std::vector<JumpKey> jumpKeys;  // set by the game at start-up
  uint64_t frame = 0;  // index of the frame being run; after the loop, frames run
  std::string readingFile;  // the data file being read, named by diagnostics
  std::string readingEntry;  // the level entry being made (entry 3 "Name" "Lamp"), or empty

  // One frame on the clock: reads it, then Frame(seconds since the last reading).
  void Frame();
  // One frame of dt seconds: every system's Update, then every system's EndFrame.
  void Frame(float dt);
  // One pass of the main loop: queued input for this frame, Frame(), Alt+F4, the level
  // jump keys, the frame limit. False once the loop should end.
  bool LoopPass();
  // The same pass with a frame of exactly dt seconds, the clock left alone (tests).
  bool LoopPass(float dt);
  // Destroys the systems, in order.
  void Shutdown();

  // Under --control, tells the driver the game has ended.
  void ReportEnd(int status);

 private:
  bool Pass(const float* fixedDt);
  bool endReported_ = false;
};

extern Engine* ENGINE;
