// A body walked into a wall the way the player walks (30 units/s added each script
// step, the speed dropped when the key is let go), and the same run repeated through the
// game binary to show that the dumps match.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <string>

#include "logic/Behaviour.h"
#include "logic/ScriptRegistry.h"
#include "objects/Level_Manager.h"
#include "physics/Physics.h"
#include "tests/physics/PhysicsTestSupport.h"
#include "tests/support/FixtureTree.h"
#include "tests/support/GameProcess.h"
#include "tests/support/SpyScript.h"
#include "tests/support/TestRoom.h"

namespace {

// Holds "right" for pushSteps script steps, then lets go.
class Walker : public Script<Walker> {
 public:
  void Start() override {}
  void Update() override {
    RigidBody* body = owner->GetComponent<RigidBody>();
    if (pushSteps > 0) {
      --pushSteps;
      body->velocity.x += 30.0f;
      if (pushSteps == 0) body->velocity = {0.0f, 0.0f};
    }
  }
  int pushSteps = 0;
};

struct WalkCase {
  int frameMs;
  int pushSteps;
  bool settles;  // held long enough to come to rest against the wall
};

class Walk : public ::testing::TestWithParam<WalkCase> {};

TEST_P(Walk, WallsStopTheWalkerAtTheirFaceNeverInside) {
  TestRoom room;
  FixtureTree& tree = room.Tree();
  tree.AddArchetype("thing", R"({"Archetype": "Thing", "Name": "Thing"})");
  tree.AddLevel("Room", {RoomEntry("Walker", 0, 0, 40, 40, true, 1, "", "Walker"),
                         RoomEntry("Wall", 300, 0, 20, 400, true, 0, "", "")});
  RegisterSpyScripts();
  ScriptRegistry::Install({{"Walker", [] { return new Walker(); }}});
  TestRoom& game = room.Start("Room", GetParam().frameMs);
  auto* walker = GetScript<Walker>(FindObject("Walker"));
  walker->pushSteps = GetParam().pushSteps;
  const RigidBody& body = *FindObject("Walker")->GetComponent<RigidBody>();
  const float face = 300.0f - 10.0f;
  float deepest = -1e9f;
  float held = 0.0f;  // the overlap in the last frame the key was held
  for (int i = 0; i < 600; ++i) {
    game.Frames(1);
    deepest = std::max(deepest, body.position.x + 20.0f - face);
    if (walker->pushSteps > 0) held = body.position.x + 20.0f - face;
  }
  const float rest = body.position.x + 20.0f - face;
  // Measured: the walker meets the wall at about 375 units/s and the boxes trail the
  // bodies by a step, so it sinks about 17 units (of its 40) on impact, then is pushed out.
  RecordProperty("deepest", std::to_string(deepest));
  RecordProperty("held", std::to_string(held));
  RecordProperty("rest", std::to_string(rest));
  EXPECT_LT(deepest, 20.0f) << "never past half its width, let alone wholly inside";
  // Held against the wall it gains at most 0.5 units a step, and the correction takes
  // 30 % of the overlap beyond 0.01: they balance at 0.01 + 0.5 / 0.3 units.
  if (GetParam().settles) {
    EXPECT_LT(held, 0.01f + 0.5f / 0.3f + 0.001f);
  }
  EXPECT_LE(rest, 0.01f) << "let go, it ends outside or within the slop";
  EXPECT_GT(rest, -1.0f) << "and within a unit of the face";
}

INSTANTIATE_TEST_SUITE_P(Cases, Walk,
                         ::testing::Values(WalkCase{17, 120, true}, WalkCase{16, 300, true},
                                           WalkCase{33, 150, true}, WalkCase{50, 150, true},
                                           WalkCase{17, 60, false}));

// Overlapping crates pushed apart from both sides, against walls and over a trigger:
// nothing but the physics moves them, and two runs of the binary dump the same state.
TEST(PhysicsReplay, TwoRunsDumpTheSameState) {
  FixtureTree tree;
  // Restitution is read from the archetype only.
  tree.AddArchetype(
      "thing", R"({"Archetype": "Thing", "Name": "Thing", "RigidBody": {"Restitution": 0.5}})");
  auto crate = [](const std::string& name, float x, float y, float mass) {
    return RoomEntry(name, x, y, 30, 30, true, mass, "", "");
  };
  tree.AddLevel("SplashScreen",
                {crate("A", 0, 0, 1), crate("B", 10, 5, 2), crate("C", 20, -5, 0.5f),
                 RoomEntry("Mat", 10, 0, 80, 80, false, 0, "", ""),
                 RoomEntry("Wall", 60, 0, 20, 200, true, 0, "", ""),
                 RoomEntry("Floor", 0, 40, 200, 20, true, 0, "", "")});
  std::string dumps[2];
  for (std::string& dump : dumps) {
    const std::string path = tree.Path("dump.json");
    GameResult r = GameProcess::Run({"--root", tree.Root(), "--headless", "--frame-ms", "16",
                                     "--frames", "120", "--dump", path});
    ASSERT_EQ(r.status, 0) << r.out << r.err;
    std::ifstream in(path);
    dump.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }
  EXPECT_EQ(dumps[0], dumps[1]);
  const Json::Value state = ParseJson(dumps[0]);
  const Json::Value& a = state["objects"][0]["components"][2];
  ASSERT_EQ(a["type"].asString(), "RigidBody");
  EXPECT_NE(a["position"]["x"].asFloat(), 0.0f) << "the crates were pushed apart";
}

}  // namespace
