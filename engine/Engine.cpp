// The frame and the main-loop pass.
#include "engine/Engine.h"

#include <cstdio>

#include "engine/InputSys.h"
#include "engine/Message.h"
#include "engine/System.h"
#include "engine/WindowsSystem.h"
#include "logic/LogicSystem.h"
#include "logic/ScriptRegistry.h"
#include "objects/Level_Manager.h"
#include "physics/Physics.h"

Engine* ENGINE = nullptr;

namespace {

// Debug keys: each, when released, rebuilds the game at a chapter's first room.
struct JumpKey {
  uint16_t key;
  const char* level;
};
constexpr JumpKey kJumpKeys[] = {
    {0x70, "ClassRoom"},          // F1
    {0x71, "Library_1"},          // F2
    {0x72, "Home_Living_After"},  // F3
    {0x73, "Dungeon_A_B"},        // F4
};

constexpr uint16_t kAlt = 0x12;
constexpr uint16_t kF4 = 0x73;

}  // namespace

Engine::Engine() { ENGINE = this; }

Engine::~Engine() {
  if (ENGINE == this) ENGINE = nullptr;
}

void Broadcast(Message* message) {
  // The count is fixed before the walk; systems are never added during the loop.
  const size_t count = ENGINE->systems.size();
  for (size_t i = 0; i < count; ++i) ENGINE->systems[i]->SendMessage(message);
}

void Engine::Frame() {
  const uint32_t now = clock.TimeGetTime();
  // Unsigned difference: right across the counter's wrap-around.
  dt = static_cast<float>(static_cast<uint32_t>(now - lastTime)) / 1000.0;
  lastTime = now;

  const size_t count = systems.size();
  for (size_t i = 0; i < count; ++i) systems[i]->Update(dt);

  if (LEVELMANAGER && LEVELMANAGER->levelRequested) {
    // A switch sends no exit messages: the old level's contacts are simply forgotten. A
    // request for a level the list lacks is dropped and the room carries on, contacts
    // and all: forgetting them would report every touch as new again on the next step,
    // and an exit being touched would request its missing level once more, every frame.
    if (PHYSICS && LEVELMANAGER->levels.count(LEVELMANAGER->nextLevelName)) PHYSICS->ClearContacts();
    LEVELMANAGER->SwitchLevel();
  }
  if (resetPending) {
    Trace("reset", LEVELMANAGER && LEVELMANAGER->currentLevel
                       ? LEVELMANAGER->currentLevel->GetName()
                       : "");
    for (size_t i = 0; i < systems.size(); ++i) systems[i]->Clear();
    if (LEVELMANAGER) LEVELMANAGER->Initialize();
    if (LOGIC) LOGIC->Initialize();
    resetPending = false;
  }
}

bool Engine::LoopPass() {
  if (WINDOW) replay.Inject(frame, *WINDOW->platform);
  Frame();
  const bool altF4 = IsKeyDown(kAlt) && IsKeyDown(kF4);
  if (!altF4) {
    for (const JumpKey& jump : kJumpKeys) {
      if (IsKeyReleased(jump.key)) {
        resetPending = true;
        if (LEVELMANAGER) LEVELMANAGER->RequestLevel(jump.level);
      }
    }
  }
  ++frame;
  if (altF4) return false;
  if (options.frames >= 0 && frame >= static_cast<uint64_t>(options.frames)) running = false;
  return running;
}

void Engine::Shutdown() {
  for (System* system : systems) delete system;
  systems.clear();
  ScriptRegistry::Destroy();
}

void Engine::Trace(const std::string& event, const std::string& args) const {
  if (!options.trace) return;
  if (args.empty())
    std::printf("trace %llu %s\n", static_cast<unsigned long long>(frame), event.c_str());
  else
    std::printf("trace %llu %s %s\n", static_cast<unsigned long long>(frame), event.c_str(),
                args.c_str());
  if (options.control) std::fflush(stdout);
}

void Engine::ReportEnd(int status) {
  if (!options.control || endReported_) return;
  endReported_ = true;
  std::printf("end %llu %d\n", static_cast<unsigned long long>(frame), status);
  std::fflush(stdout);
}
