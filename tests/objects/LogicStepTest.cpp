// The fixed script step and the pending slot.
#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "logic/Behaviour.h"
#include "logic/LogicSystem.h"
#include "logic/ScriptRegistry.h"
#include "objects/GameObject.h"
#include "objects/Level_Manager.h"
#include "tests/support/FixtureTree.h"
#include "tests/support/SpyScript.h"
#include "tests/support/TestRoom.h"

namespace {

// On its first update, makes a copy of itself through the pending slot and records the
// step numbers in which each copy is updated.
class Spawner : public Script<Spawner> {
 public:
  void Update() override {
    SpyLog::Lines().push_back(std::string(copy ? "copy" : "original") + " step " +
                              std::to_string(Step()));
    if (!spawned && !copy) {
      spawned = true;
      // A copy registered nowhere: during a step it may only join through the pending slot.
      auto* made = static_cast<Behaviour*>(
          owner->GetComponent(ComponentType::Behaviour)->CloneDetached());
      static_cast<Spawner*>(made->script)->copy = true;
      PENDING_BEHAVIOUR = made;
      CreateObject("Spawned")->AddComponent(made);
    }
  }
  void Start() override {}
  static int Step() { return ++steps; }
  static int steps;
  bool spawned = false;
  bool copy = false;
};
int Spawner::steps = 0;

// Breaks the pending-slot rule: registers a copy of its Behaviour straight into the
// logic list from inside the step that walks it.
class DirectRegistrar : public Script<DirectRegistrar> {
 public:
  void Update() override {
    LOGIC->Register(
        static_cast<Behaviour*>(owner->GetComponent(ComponentType::Behaviour)->CloneDetached()));
  }
  void Start() override {}
};

class LogicStep : public ::testing::Test {
 protected:
  void StartWith(int frameMs, const std::string& script) {
    tree_.AddLevel("Room", {R"({"Archetype": "X", "Name": "S", "Components": ["Behaviour"],
                               "Behaviour": {"Script": ")" + script + R"("}})"});
    RegisterSpyScripts();
    ScriptRegistry::Install({{"Spawner", [] { return new Spawner(); }}});
    ScriptRegistry::Install({{"DirectRegistrar", [] { return new DirectRegistrar(); }}});
    room_.Start("Room", frameMs);
  }
  int Updates() { return GetScript<SpyScript>(FindObject("S"))->updates; }
  TestRoom room_;
  FixtureTree& tree_ = room_.Tree();
};

TEST_F(LogicStep, StepsPerFrameFollowTheAccumulator) {
  struct Row {
    int frameMs;
    int frames;
    int steps;
  };
  // 16 ms: no step in the first frame. 17 ms: one. 50 ms: two, not three; the remainder
  // completes a step in the next frame.
  const Row rows[] = {{16, 1, 0}, {16, 2, 1}, {17, 1, 1}, {50, 1, 2}, {50, 2, 5}};
  for (const Row& row : rows) {
    TestRoom room;
    FixtureTree& tree = room.Tree();
    tree.AddLevel("Room", {R"({"Archetype": "X", "Name": "S", "Components": ["Behaviour"],
                              "Behaviour": {"Script": "Spy"}})"});
    RegisterSpyScripts();
    TestRoom& game = room.Start("Room", row.frameMs);
    game.Frames(row.frames);
    EXPECT_EQ(Updates(), row.steps) << row.frameMs << " ms x " << row.frames;
  }
}

TEST_F(LogicStep, InactiveScriptsNeitherUpdateNorHearLevels) {
  StartWith(17, "Spy");
  FindObject("S")->components[0]->active = false;
  SpyLog::Take();
  room_.Frames(3);
  RequestLevel("Room");
  room_.Frames(1);
  EXPECT_EQ(Updates(), 0);
  EXPECT_TRUE(SpyLog::Take().empty());
}

TEST_F(LogicStep, APendingBehaviourJoinsAfterTheStep) {
  Spawner::steps = 0;
  StartWith(50, "Spawner");  // two steps per frame
  SpyLog::Take();
  room_.Frames(1);
  EXPECT_EQ(SpyLog::Take(), (std::vector<std::string>{"original step 1", "original step 2",
                                                      "copy step 3"}));
}

using LogicStepDeathTest = LogicStep;

// The check is on in every build: the game stops at the call that breaks the rule.
TEST_F(LogicStepDeathTest, RegisteringABehaviourDuringTheStepStopsTheGame) {
  StartWith(17, "DirectRegistrar");  // one step in the first frame
  EXPECT_DEATH(room_.Frames(1),
               "Rule broken: scripts made during a step go through PENDING_BEHAVIOUR");
}

}  // namespace
