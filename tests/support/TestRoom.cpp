// The in-process harness.
#include "tests/support/TestRoom.h"

#include <unistd.h>

#include <climits>
#include <filesystem>
#include <stdexcept>

#include "engine/Engine.h"
#include "engine/FixedStep.h"
#include "engine/StateDump.h"
#include "engine/WindowsSystem.h"
#include "logic/LogicSystem.h"
#include "objects/Transform.h"
#include "physics/Physics.h"
#include "physics/RigidBody.h"
#include "tests/support/HomeTree.h"

namespace fs = std::filesystem;

std::unique_ptr<FixtureTree> TestRoom::Empty() { return std::make_unique<FixtureTree>(); }

// Starts from a new tree and lays the fixture's data directory over its data directory, file by
// file. A name without a fixture makes the copy throw, so the test fails here and not later in the
// game.
std::unique_ptr<FixtureTree> TestRoom::Fixture(const std::string& name) {
  auto tree = std::make_unique<FixtureTree>();
  fs::copy(fs::path(OSTRELS_SOURCE_DIR) / "tests/fixtures" / name / "data", tree->Path("data"),
           fs::copy_options::recursive | fs::copy_options::overwrite_existing);
  return tree;
}

std::unique_ptr<FixtureTree> TestRoom::GameData() { return std::make_unique<HomeTree>(); }

TestRoom::TestRoom(std::unique_ptr<FixtureTree> tree, const GameTables& tables)
    : tree_(std::move(tree)), tables_(tables) {}

TestRoom::~TestRoom() { Stop(); }

void TestRoom::AddScript(const std::string& name, std::function<MonoBehaviour*()> make) {
  tables_.scripts.push_back({name, std::move(make)});
}

TestRoom& TestRoom::Start(const std::string& level, int frameMs, bool trace) {
  RunOptions options;
  options.headless = true;
  options.frameMs = frameMs;
  options.startLevel = level;
  options.trace = trace;
  return Start(options);
}

TestRoom& TestRoom::Start(const RunOptions& options) {
  // Stopping first also returns to the directory from before the last Start; otherwise getcwd
  // would record the old tree as the place to go back to.
  Stop();
  char cwd[PATH_MAX];
  if (!getcwd(cwd, sizeof cwd)) throw std::runtime_error("getcwd failed");
  previousDir_ = cwd;
  if (chdir(tree_->Root().c_str()) != 0) throw std::runtime_error("chdir failed");
  // The step accumulators live for the whole program; each test game starts them afresh.
  LOGIC_ACCUMULATOR = 0.0f;
  PHYSICS_ACCUMULATOR = 0.0f;
  // Set before StartUp because Stop does nothing while it is false: the catch below relies on it
  // to shut down and change back. If getcwd or chdir throws above, it is still false and there is
  // nothing to undo.
  started_ = true;
  try {
    Game::StartUp(options, tables_);
  } catch (...) {
    Stop();  // a start that failed half-way (an unknown start level) leaves nothing behind
    throw;
  }
  return *this;
}

void TestRoom::Stop() {
  if (!started_) return;
  // Cleared first, so a second call, such as the destructor's after an explicit Stop, returns at
  // the check above.
  started_ = false;
  Game::ShutDown();
  if (chdir(previousDir_.c_str()) != 0) {
    // Nothing sensible to do here; the next test starts in a fresh process.
  }
}

// The running flag is read before each pass, so no pass is made on a loop that has ended. With n =
// 0 the answer is true without looking at it.
bool TestRoom::Frames(int n) {
  for (int i = 0; i < n; ++i)
    if (!ENGINE->running || !ENGINE->LoopPass()) return false;
  return true;
}

// Hands LoopPass the step length itself, where Frames leaves it to the clock.
bool TestRoom::Steps(int n) {
  for (int i = 0; i < n; ++i)
    if (!ENGINE->running || !ENGINE->LoopPass(kFixedStep)) return false;
  return true;
}

void TestRoom::Down(uint16_t key) { Key(key, true); }

void TestRoom::Up(uint16_t key) { Key(key, false); }

void TestRoom::Key(uint16_t key, bool down) {
  WindowMessage m;
  m.type = WindowMessageType::RawKey;
  m.key = key;
  m.down = down;
  Post(m);
}

// With the defaults the press is taken in the first of three passes and the release in a fourth.
// With after = 0 the release stays queued until the caller runs another frame.
void TestRoom::Tap(uint16_t key, int held, int after) {
  Down(key);
  Frames(held);
  Up(key);
  Frames(after);
}

void TestRoom::Post(const WindowMessage& message) { WINDOW->platform->Post(message); }

void TestRoom::Place(const std::string& name, float x, float y) { Place(FindObject(name), x, y); }

void TestRoom::Place(GameObject* object, float x, float y) {
  Transform* t = object->GetComponent<Transform>();
  t->position.x = x;
  t->position.y = y;
  // A body keeps its own position, so both are set; objects without one are moved by their
  // Transform alone, which they must have.
  if (RigidBody* body = object->FindComponent<RigidBody>()) body->position = {x, y};
}

void TestRoom::GoTo(const std::string& level) {
  RequestLevel(level);
  Frames(1);
}

Json::Value TestRoom::Dump() const { return StateDump::Build(); }
