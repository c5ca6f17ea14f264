// The one in-process harness: a fixture tree, the game started on it headless on the
// virtual clock, the real main-loop pass stepped frame by frame, keys fed through the
// platform's message queue (one message per frame, as a player's would be), lookups of
// objects and scripts, and the state dump. A test never writes input fields or calls a
// system's Update: every frame here is the one the game runs.
#pragma once
#include <json/value.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/Game.h"
#include "engine/RunOptions.h"
#include "logic/Behaviour.h"
#include "objects/GameObject.h"
#include "objects/Level_Manager.h"
#include "platform/Keys.h"
#include "platform/WindowMessage.h"
#include "scripts/GameTables.h"
#include "tests/support/FixtureTree.h"

class MonoBehaviour;

class TestRoom {
 public:
  // An empty fixture tree, tests/fixtures/<name>/data copied over one, and a copy of the
  // game's own levels and archetypes with the generated pictures, fonts and sounds.
  static std::unique_ptr<FixtureTree> Empty();
  static std::unique_ptr<FixtureTree> Fixture(const std::string& name);
  static std::unique_ptr<FixtureTree> GameData();

  // tables: the game's own unless a test hands in only what it needs; the default is
  // made where the room is, so an engine test that hands in its own links without the
  // game's scripts.
  explicit TestRoom(std::unique_ptr<FixtureTree> tree = Empty(),
                    const GameTables& tables = QuillmoorTables());
  ~TestRoom();
  TestRoom(const TestRoom&) = delete;
  TestRoom& operator=(const TestRoom&) = delete;

  FixtureTree& Tree() { return *tree_; }
  const FixtureTree& Tree() const { return *tree_; }
  std::string Root() const { return tree_->Root(); }
  // A test-only script, registered beside the tables' ones at the next Start.
  void AddScript(const std::string& name, std::function<MonoBehaviour*()> make);

  // Starts the game in process at level, headless, the clock advancing frameMs per
  // reading, with the trace on standard output when asked; or with the given options. A
  // running game is shut down first. The game runs in the tree's directory until it stops.
  TestRoom& Start(const std::string& level, int frameMs = 16, bool trace = false);
  TestRoom& Start(const RunOptions& options);
  // Shuts the game down (also on destruction).
  void Stop();
  bool Started() const { return started_; }

  // n main-loop passes on the clock; false once the loop has ended.
  bool Frames(int n = 1);
  // n main-loop passes of exactly one 1/60 s step each (scripts and physics step once).
  bool Steps(int n = 1);

  // Keys go into the platform's queue; the window takes one message per frame, so each
  // acts in the next frame run.
  void Down(uint16_t key);
  void Up(uint16_t key);
  // Down, held frames, up, after frames.
  void Tap(uint16_t key, int held = 3, int after = 1);
  void Post(const WindowMessage& message);

  // Lookups in the current level.
  static GameObject* Object(const std::string& name) { return FindObject(name); }
  template <class T>
  static T* Script(const std::string& name) {
    return GetScript<T>(FindObject(name));
  }
  // Moves an object's Transform and body together (the next physics step keeps it).
  static void Place(const std::string& name, float x, float y);
  static void Place(GameObject* object, float x, float y);
  static std::string Level() { return CurrentLevelName(); }
  // Requests level, as a script would, and runs the frame that carries it out.
  void GoTo(const std::string& level);

  // The state dump of this moment.
  Json::Value Dump() const;

 private:
  void Key(uint16_t key, bool down);

  std::unique_ptr<FixtureTree> tree_;
  GameTables tables_;
  bool started_ = false;
  std::string previousDir_;  // the working directory before Start changed into the tree
};
