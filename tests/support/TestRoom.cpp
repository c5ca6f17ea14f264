// The in-process harness.
#include "tests/support/TestRoom.h"

#include <filesystem>

#include "engine/Engine.h"
#include "engine/FixedStep.h"
#include "engine/StateDump.h"
#include "objects/Transform.h"
#include "physics/RigidBody.h"
#include "tests/support/HomeTree.h"

namespace fs = std::filesystem;

std::unique_ptr<FixtureTree> TestRoom::Empty() { return std::make_unique<FixtureTree>(); }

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

TestRoom& TestRoom::Start(const std::string& level, int frameMs) {
  RunOptions options;
  options.headless = true;
  options.frameMs = frameMs;
  options.startLevel = level;
  return Start(options);
}

TestRoom& TestRoom::Start(const RunOptions& options) {
  Stop();
  game_ = std::make_unique<TestGame>(*tree_, options, tables_);
  return *this;
}

void TestRoom::Stop() { game_.reset(); }

bool TestRoom::Frames(int n) { return game_->RunFrames(n); }

bool TestRoom::Steps(int n) {
  for (int i = 0; i < n; ++i)
    if (!ENGINE->running || !ENGINE->LoopPass(kFixedStep)) return false;
  return true;
}

void TestRoom::Down(uint16_t key) { game_->Key(key, true); }

void TestRoom::Up(uint16_t key) { game_->Key(key, false); }

void TestRoom::Tap(uint16_t key, int held, int after) {
  Down(key);
  Frames(held);
  Up(key);
  Frames(after);
}

void TestRoom::Post(const WindowMessage& message) { game_->Post(message); }

void TestRoom::Place(const std::string& name, float x, float y) { Place(FindObject(name), x, y); }

void TestRoom::Place(GameObject* object, float x, float y) {
  Transform* t = object->GetComponent<Transform>();
  t->position.x = x;
  t->position.y = y;
  if (RigidBody* body = object->FindComponent<RigidBody>()) body->position = {x, y};
}

void TestRoom::GoTo(const std::string& level) {
  RequestLevel(level);
  Frames(1);
}

Json::Value TestRoom::Dump() const { return StateDump::Build(); }
