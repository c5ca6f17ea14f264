// The frame and the main-loop pass.
#include "engine/Engine.h"

#include <cstdio>
#include <fstream>

#include "engine/InputSys.h"
#include "engine/Message.h"
#include "engine/RunOptions.h"
#include "engine/System.h"
#include "engine/Trace.h"
#include "engine/WindowsSystem.h"
#include "platform/Keys.h"
#include "platform/ReplayInput.h"

// Runs the game frame by frame over an ordered list of systems, which free functions reach through
// the ENGINE global. Both LoopPass forms go through Pass, which injects replayed input, runs a
// frame, polls the quit and jump keys and advances the frame counter. Trace and ReportEnd stamp
// their output lines with that same counter.
Engine* ENGINE = nullptr;

Engine::Engine() : options(std::make_unique<RunOptions>()), replay(std::make_unique<ReplayInput>()) {
  ENGINE = this;
}

Engine::~Engine() {
  if (ENGINE == this) ENGINE = nullptr;
}

void Broadcast(Message* message) {
  // Without an engine (a level read by a tool) nobody is listening.
  if (!ENGINE) return;
  // The count is fixed before the walk; systems are never added during the loop.
  const size_t count = ENGINE->systems.size();
  for (size_t i = 0; i < count; ++i) ENGINE->systems[i]->SendMessage(message);
}

void Engine::Frame() {
  const uint32_t now = clock.TimeGetTime();
  if (record && !clock.IsVirtual()) record->Stream() << ReplayInput::FormatClock(frame, now) << "\n" << std::flush;
  // Unsigned difference: right across the counter's wrap-around.
  const float seconds = static_cast<float>(static_cast<uint32_t>(now - lastTime)) / 1000.0;
  // Frame(float) leaves lastTime alone, so a clock frame that follows fixed ones measures from the
  // last clock reading.
  lastTime = now;
  Frame(seconds);
}

void Engine::Frame(float frameDt) {
  dt = frameDt;
  const size_t count = systems.size();
  for (size_t i = 0; i < count; ++i) systems[i]->Update(dt);
  for (size_t i = 0; i < count; ++i) systems[i]->EndFrame();
}

bool Engine::LoopPass() { return Pass(nullptr); }

bool Engine::LoopPass(float fixedDt) { return Pass(&fixedDt); }

bool Engine::Pass(const float* fixedDt) {
  // Injection comes before the frame so that its systems can see the events in the same pass.
  if (WINDOW) replay->Inject(frame, *WINDOW->platform);
  if (fixedDt) Frame(*fixedDt);
  else Frame();
  const bool altF4 = IsKeyDown(keys::kAlt) && IsKeyDown(keys::kF4);
  if (!altF4) {
    for (const JumpKey& jump : jumpKeys) {
      // Polling on each pass matters: IsKeyReleased reports a release only if it was also asked
      // while the key was down.
      if (IsKeyReleased(jump.key)) {
        resetPending = true;
        LevelRequestMsg request(jump.level);
        Broadcast(&request);
      }
    }
  }
  ++frame;
  if (altF4) return false;
  // The check follows the increment: with a limit of 3, frames 0, 1 and 2 run and the third pass
  // returns false. A limit of 0 still runs one frame, and a negative one means no limit.
  if (options->frames >= 0 && frame >= static_cast<uint64_t>(options->frames)) running = false;
  return running;
}

void Engine::Shutdown() {
  for (System* system : systems) delete system;
  systems.clear();
}

void Trace(const std::string& event, const std::string& args) {
  if (!ENGINE || !ENGINE->options->trace) return;
  const unsigned long long frame = ENGINE->frame;
  if (args.empty())
    std::printf("trace %llu %s\n", frame, event.c_str());
  else
    std::printf("trace %llu %s %s\n", frame, event.c_str(), args.c_str());
  if (ENGINE->options->control) std::fflush(stdout);
}

void Engine::ReportEnd(int status) {
  // The flag keeps the end line single when ExitGame runs after the control loop has already
  // reported.
  if (!options->control || endReported_) return;
  endReported_ = true;
  std::printf("end %llu %d\n", static_cast<unsigned long long>(frame), status);
  std::fflush(stdout);
}
