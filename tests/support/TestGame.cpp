// In-process start-up for tests.
#include "tests/support/TestGame.h"

#include <unistd.h>

#include <climits>
#include <stdexcept>

#include "engine/Engine.h"
#include "engine/Game.h"
#include "engine/WindowsSystem.h"
#include "logic/LogicSystem.h"
#include "physics/Physics.h"
#include "tests/support/FixtureTree.h"

TestGame::TestGame(const FixtureTree& tree, const std::string& startLevel, int frameMs,
                   const GameTables& tables) {
  RunOptions options;
  options.headless = true;
  options.frameMs = frameMs;
  options.startLevel = startLevel;
  Start(tree, options, tables);
}

TestGame::TestGame(const FixtureTree& tree, const RunOptions& options, const GameTables& tables) {
  Start(tree, options, tables);
}

void TestGame::Start(const FixtureTree& tree, const RunOptions& options, const GameTables& tables) {
  char cwd[PATH_MAX];
  if (!getcwd(cwd, sizeof cwd)) throw std::runtime_error("getcwd failed");
  previousDir_ = cwd;
  if (chdir(tree.Root().c_str()) != 0) throw std::runtime_error("chdir failed");
  // The step accumulators live for the whole program; each test game starts them afresh.
  LOGIC_ACCUMULATOR = 0.0f;
  PHYSICS_ACCUMULATOR = 0.0f;
  Game::StartUp(options, tables);
}

TestGame::~TestGame() {
  Game::ShutDown();
  if (chdir(previousDir_.c_str()) != 0) {
    // Nothing sensible to do in a destructor; the next test starts in a fresh process.
  }
}

bool TestGame::RunFrames(int n) {
  for (int i = 0; i < n; ++i)
    if (!ENGINE->running || !ENGINE->LoopPass()) return false;
  return true;
}

void TestGame::Post(const WindowMessage& message) { WINDOW->platform->Post(message); }

void TestGame::Key(uint16_t key, bool down) {
  WindowMessage m;
  m.type = WindowMessageType::RawKey;
  m.key = key;
  m.down = down;
  Post(m);
}
