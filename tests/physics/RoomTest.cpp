// Fixture rooms run through the engine frame, with spy scripts recording the collision
// calls: triggers, walls, the hero and the clone, ghosts, switched-off boxes, the order
// of messages, and what level changes and resets do to contacts.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/Engine.h"
#include "engine/StateDump.h"
#include "logic/ScriptRegistry.h"
#include "objects/Level_Manager.h"
#include "physics/Physics.h"
#include "tests/physics/PhysicsTestSupport.h"
#include "tests/support/FixtureTree.h"
#include "tests/support/GameProcess.h"
#include "tests/support/SpyScript.h"
#include "tests/support/TestRoom.h"

namespace {

using Lines = std::vector<std::string>;

// The two lines one message gives: each object's script hears about the other.
Lines Heard(const std::string& what, const std::string& a, const std::string& b) {
  return {a + ":" + what + ":" + b, b + ":" + what + ":" + a};
}

Lines operator+(Lines a, const Lines& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

// Breaks the walking rule: empties the physics lists from inside the collision pass
// that is walking them.
class ListEmptier : public Script<ListEmptier> {
 public:
  void Update() override {}
  void Start() override {}
  void OnCollisionEnter(GameObject*) override { PHYSICS->ClearRegistrations(); }
};

class Room : public ::testing::Test {
 protected:
  void SetUp() override {
    tree_.AddArchetype("thing", R"({"Archetype": "Thing", "Name": "Thing"})");
    RegisterSpyScripts();
    ScriptRegistry::Install({{"ListEmptier", [] { return new ListEmptier(); }}});
  }
  // Starts in "Room" with 17 ms frames: one physics step per frame for the first 49.
  // The first step's collision pass is skipped, so messages start with Frame() 2.
  void Start(const std::vector<std::string>& entries) {
    tree_.AddLevel("Room", entries);
    tree_.AddLevel("Other", {});
    room_.Start("Room", 17);
    SpyLog::Take();
  }
  // One frame; what the scripts heard during it.
  Lines Frame() {
    room_.Frames(1);
    return SpyLog::Take();
  }
  static RigidBody& Body(const std::string& name) {
    return *FindObject(name)->GetComponent<RigidBody>();
  }
  static BoxCollider& Box(const std::string& name) {
    return *FindObject(name)->GetComponent<BoxCollider>();
  }
  TestRoom room_;
  FixtureTree& tree_ = room_.Tree();
};

TEST_F(Room, ATriggerReportsEnterPersistAndExitAndNeverPushes) {
  Start({RoomEntry("Runner", -100, 0, 10, 10, true), RoomEntry("Zone", 0, 0, 20, 20, false)});
  RigidBody& runner = Body("Runner");
  runner.damping = 1.0f;
  runner.velocity = {600.0f, 0.0f};  // 10 units a step
  Lines heard;
  for (int i = 0; i < 30; ++i) heard = heard + Frame();
  ASSERT_GE(heard.size(), 6u);
  EXPECT_EQ(Lines(heard.begin(), heard.begin() + 2), Heard("Enter", "Runner", "Zone"));
  EXPECT_EQ(Lines(heard.end() - 2, heard.end()), Heard("Exit", "Runner", "Zone"));
  for (size_t i = 2; i + 2 < heard.size(); i += 2)
    EXPECT_EQ(Lines(heard.begin() + i, heard.begin() + i + 2), Heard("Persist", "Runner", "Zone"));
  // Boxes 20 wide and 10 wide touch over 30 units of travel: 4 steps, as 10-unit steps land.
  EXPECT_EQ(heard.size(), 8u);
  EXPECT_EQ(runner.velocity, glm::vec2(600.0f, 0.0f));
  EXPECT_FLOAT_EQ(runner.position.x, -100.0f + 300.0f);
  EXPECT_TRUE(PHYSICS->contacts.empty());
}

TEST_F(Room, AWallTakesTheApproachingVelocity) {
  Start({RoomEntry("Crate", 0, 0, 10, 10, true), RoomEntry("Wall", 30, 0, 10, 100, true, 0)});
  RigidBody& crate = Body("Crate");
  crate.damping = 1.0f;
  crate.velocity = {600.0f, -60.0f};
  for (int i = 0; i < 30 && crate.velocity.x != 0.0f; ++i) Frame();
  EXPECT_EQ(crate.velocity.x, 0.0f);
  EXPECT_EQ(crate.velocity.y, -60.0f) << "the sliding component stays";
  EXPECT_EQ(Body("Wall").position, glm::vec2(30.0f, 0.0f));
  EXPECT_EQ(Body("Wall").contactNormal, glm::vec2(1.0f, 0.0f));
}

TEST_F(Room, AnOverlapWithAWallShrinksByThirtyPercentOfItsExcessEachStep) {
  // Overlapping the wall's face by 4 units, at rest.
  Start({RoomEntry("Crate", 0, 0, 10, 10, true), RoomEntry("Wall", 6, 0, 10, 100, true, 0)});
  RigidBody& crate = Body("Crate");
  const RigidBody& wall = Body("Wall");
  int corrected = 0;
  for (int i = 0; i < 40; ++i) {
    const float before = crate.position.x;
    Frame();
    if (!Box("Crate").colliding) continue;
    // The pass tests the box where the step's sync put it; the body moves back by 30 % of
    // that overlap beyond the slop.
    EXPECT_NEAR(before - crate.position.x, 0.3f * std::max(wall.penetration - 0.01f, 0.0f), 1e-5f)
        << "step " << i + 1;
    ++corrected;
  }
  EXPECT_GT(corrected, 3);
  const float overlap = crate.position.x + 5.0f - (6.0f - 5.0f);
  EXPECT_LE(overlap, 0.01f) << "out of the wall, or within the slop";
  EXPECT_GT(overlap, -1.0f) << "and stopped within a unit of its face";
  EXPECT_EQ(crate.velocity, glm::vec2(0.0f));
}

TEST_F(Room, TheHeroAndTheCloneOverlapUnpushedAndBothHear) {
  Start({RoomEntry("Player", 0, 0, 10, 10, true), RoomEntry("Player_Clone", 4, 0, 10, 10, true)});
  EXPECT_TRUE(Frame().empty()) << "the first step reports nothing";
  // Visited from both sides: an enter, then a persist with the pair swapped.
  EXPECT_EQ(Frame(), Heard("Enter", "Player", "Player_Clone") +
                         Heard("Persist", "Player_Clone", "Player"));
  EXPECT_EQ(Frame(), Heard("Persist", "Player", "Player_Clone") +
                         Heard("Persist", "Player_Clone", "Player"));
  EXPECT_EQ(Body("Player").position, glm::vec2(0.0f, 0.0f));
  EXPECT_EQ(Body("Player_Clone").position, glm::vec2(4.0f, 0.0f));
}

TEST_F(Room, TwoOrdinaryBodiesArePushedApartFromBothSides) {
  Start({RoomEntry("Left", 0, 0, 10, 10, true), RoomEntry("Right", 4, 0, 10, 10, true)});
  Frame();
  EXPECT_EQ(Frame(), Heard("Enter", "Left", "Right") + Heard("Persist", "Right", "Left"));
  // Two responses in the step, each moving both bodies by c along the x axis.
  const float c = (6.0f - 0.01f) / 2.0f * 0.3f;
  EXPECT_FLOAT_EQ(Body("Left").position.x, -2.0f * c);
  EXPECT_FLOAT_EQ(Body("Right").position.x, 4.0f + 2.0f * c);
}

TEST_F(Room, BoxesThatShareAnEdgeTouch) {
  Start({RoomEntry("Crate", 0, 0, 10, 10, true), RoomEntry("Mat", 10, 0, 10, 10, false),
         RoomEntry("Wall", -10, 0, 10, 10, true, 0)});
  Frame();
  EXPECT_EQ(Frame(), Heard("Enter", "Crate", "Mat") + Heard("Enter", "Crate", "Wall"));
  EXPECT_EQ(Body("Crate").position, glm::vec2(0.0f, 0.0f)) << "a zero overlap pushes nothing";
  EXPECT_TRUE(Box("Crate").colliding);
}

TEST_F(Room, AGhostIgnoresStaticBodiesButTriggersBoxesWithoutBodies) {
  const std::string ghost = R"("RigidBody": {"Mass": 1, "Ghost": true})";
  Start({RoomEntry("Ghost", 0, 0, 10, 10, true, 1, ghost), RoomEntry("Wall", 4, 0, 10, 10, true, 0),
         RoomEntry("Mat", -4, 0, 10, 10, false), RoomEntry("Crate", 0, 4, 10, 10, true)});
  Frame();
  // The crate, itself dynamic, also meets the ghost from its side, and the wall and mat.
  EXPECT_EQ(Frame(), Heard("Enter", "Ghost", "Mat") + Heard("Enter", "Ghost", "Crate") +
                         Heard("Persist", "Crate", "Ghost") + Heard("Enter", "Crate", "Wall") +
                         Heard("Enter", "Crate", "Mat"));
  EXPECT_EQ(Body("Ghost").position, glm::vec2(0.0f, 0.0f)) << "a ghost takes no response";
}

TEST_F(Room, ABoxSwitchedOffWhileTouchingEndsItsContactOnce) {
  Start({RoomEntry("Crate", 0, 0, 10, 10, true), RoomEntry("Mat", 0, 0, 20, 20, false)});
  Frame();
  EXPECT_EQ(Frame(), Heard("Enter", "Crate", "Mat"));
  Box("Mat").active = false;  // as a script does in its step
  EXPECT_EQ(Frame(), Heard("Exit", "Crate", "Mat"));
  EXPECT_TRUE(Frame().empty());
  EXPECT_TRUE(PHYSICS->contacts.empty());
  Box("Mat").active = true;
  EXPECT_EQ(Frame(), Heard("Enter", "Crate", "Mat"));
}

TEST_F(Room, MessagesFollowTheOrderOfRegistration) {
  // Level order, not name order: bodies first by level order, then boxes by level order.
  Start({RoomEntry("Zed", 0, 0, 10, 100, false), RoomEntry("M2", 0, -30, 10, 10, true),
         RoomEntry("Alpha", 0, 0, 10, 100, false), RoomEntry("M1", 0, 30, 10, 10, true),
         RoomEntry("Mid", 0, 0, 10, 100, false)});
  Frame();
  EXPECT_EQ(Frame(), Heard("Enter", "M2", "Zed") + Heard("Enter", "M2", "Alpha") +
                         Heard("Enter", "M2", "Mid") + Heard("Enter", "M1", "Zed") +
                         Heard("Enter", "M1", "Alpha") + Heard("Enter", "M1", "Mid"));
}

TEST_F(Room, AResetSkipsTheNextPassAndForgetsContactsSilently) {
  Start({RoomEntry("Crate", 0, 0, 10, 10, true), RoomEntry("Mat", 0, 0, 20, 20, false)});
  EXPECT_TRUE(Frame().empty());
  EXPECT_EQ(Frame(), Heard("Enter", "Crate", "Mat"));
  ENGINE->resetPending = true;
  const Lines resetFrame = Frame();
  const Lines restarted{"Crate:LevelStart", "Mat:LevelStart", "Crate:Start", "Mat:Start"};
  EXPECT_EQ(resetFrame, Heard("Persist", "Crate", "Mat") + restarted);
  EXPECT_TRUE(PHYSICS->contacts.empty());
  EXPECT_TRUE(Frame().empty()) << "the first pass after a reset is skipped";
  EXPECT_EQ(Frame(), Heard("Enter", "Crate", "Mat"));
}

TEST_F(Room, ADroppedRequestKeepsTheContacts) {
  Start({RoomEntry("Crate", 0, 0, 10, 10, true), RoomEntry("Mat", 0, 0, 20, 20, false)});
  Frame();
  EXPECT_EQ(Frame(), Heard("Enter", "Crate", "Mat"));
  // The list lacks the level: the room carries on, and the touch is not new again.
  RequestLevel("Nowhere");
  EXPECT_EQ(Frame(), Heard("Persist", "Crate", "Mat"));
  EXPECT_EQ(PHYSICS->contacts.size(), 1u);
  EXPECT_EQ(Frame(), Heard("Persist", "Crate", "Mat"));
}

TEST_F(Room, ALevelChangeSendsNoExitsAndAReturnMeetsAgain) {
  Start({RoomEntry("Crate", 0, 0, 10, 10, true), RoomEntry("Mat", 0, 0, 20, 20, false)});
  Frame();
  EXPECT_EQ(Frame(), Heard("Enter", "Crate", "Mat"));
  RequestLevel("Other");
  EXPECT_EQ(Frame(), Heard("Persist", "Crate", "Mat") + Lines({"Crate:LevelEnd", "Mat:LevelEnd"}));
  EXPECT_TRUE(PHYSICS->contacts.empty());
  EXPECT_TRUE(PHYSICS->colliders.empty() && PHYSICS->dynamicBodies.empty());
  EXPECT_TRUE(Frame().empty());
  RequestLevel("Room");
  EXPECT_EQ(Frame(), (Lines{"Crate:LevelStart", "Mat:LevelStart"}));
  EXPECT_EQ(PHYSICS->colliders.size(), 2u) << "registered once again, not twice";
  EXPECT_EQ(Frame(), Heard("Enter", "Crate", "Mat")) << "no skipped pass after a switch";
}

TEST_F(Room, OnlyTheFirstBoxAndBodyAreRegisteredAndCirclesNever) {
  Start({R"({"Archetype": "Thing", "Name": "Double",
             "Components": ["Transform", "BoxCollider", "BoxCollider", "CircleCollider",
                            "RigidBody", "RigidBody"],
             "RigidBody": {"Mass": 0}})",
         R"({"Archetype": "Thing", "Name": "Lonely", "Components": ["Transform", "RigidBody"],
             "RigidBody": {"Mass": 0}})"});
  GameObject* twice = FindObject("Double");
  EXPECT_EQ(PHYSICS->colliders, (std::vector<BoxCollider*>{twice->GetComponent<BoxCollider>()}));
  EXPECT_EQ(PHYSICS->staticBodies,
            (std::vector<RigidBody*>{twice->GetComponent<RigidBody>(), &Body("Lonely")}));
  EXPECT_TRUE(PHYSICS->dynamicBodies.empty());
}

TEST_F(Room, AStaticChairGivenAVelocitySlidesThroughWallsSilently) {
  Start({RoomEntry("Chair", 0, 0, 10, 10, true, 0), RoomEntry("Wall", 20, 0, 10, 10, true, 0),
         RoomEntry("Mat", 40, 0, 10, 10, false)});
  RigidBody& chair = Body("Chair");
  chair.damping = 1.0f;
  chair.velocity = {300.0f, 0.0f};
  Lines heard;
  for (int i = 0; i < 12; ++i) heard = heard + Frame();
  EXPECT_TRUE(heard.empty());
  EXPECT_FLOAT_EQ(chair.position.x, 60.0f);
}

TEST_F(Room, MassesThatCancelStillReportButNobodyMoves) {
  Start({RoomEntry("Crate", 0, 0, 10, 10, true, 1), RoomEntry("Odd", 4, 0, 10, 10, true, -1)});
  Frame();
  EXPECT_EQ(Frame(), Heard("Enter", "Crate", "Odd") + Heard("Persist", "Odd", "Crate"));
  EXPECT_EQ(Body("Crate").position, glm::vec2(0.0f, 0.0f));
  EXPECT_EQ(Body("Odd").position, glm::vec2(4.0f, 0.0f));
}

TEST_F(Room, TheDumpShowsBodiesAndBoxes) {
  Start({RoomEntry("Crate", 3, -4, 10, 20, true, 2)});
  Json::Value dump = StateDump::Build();
  const Json::Value& components = dump["objects"][0]["components"];
  ASSERT_EQ(components.size(), 4u);
  const Json::Value& box = components[1];
  EXPECT_EQ(box["type"].asString(), "BoxCollider");
  EXPECT_EQ(box["center"]["x"].asFloat(), 0.0f) << "the box has not followed yet";
  EXPECT_EQ(box["size"]["y"].asFloat(), 20.0f);
  EXPECT_FALSE(box["colliding"].asBool());
  const Json::Value& body = components[2];
  EXPECT_EQ(body["type"].asString(), "RigidBody");
  EXPECT_EQ(body["position"]["x"].asFloat(), 3.0f);
  EXPECT_EQ(body["position"]["y"].asFloat(), 4.0f) << "file y grows downward";
  EXPECT_EQ(body["velocity"]["x"].asFloat(), 0.0f);
  EXPECT_EQ(body["mass"].asFloat(), 2.0f);
  EXPECT_FALSE(body["ghost"].asBool());
  EXPECT_TRUE(body["active"].asBool());
}

TEST(RoomWithoutABox, AMovingBodyWithoutABoxStopsNamingTheObject) {
  FixtureTree tree;
  tree.AddArchetype("thing", R"({"Archetype": "Thing", "Name": "Thing"})");
  tree.AddLevel("SplashScreen",
                {R"({"Archetype": "Thing", "Name": "Boxless",
                     "Components": ["Transform", "RigidBody"],
                     "RigidBody": {"Mass": 1}})",
                 RoomEntry("Mat", 0, 0, 20, 20, false, 0, "", "")});
  GameResult r = GameProcess::Run({"--root", tree.Root(), "--headless", "--frames", "5"});
  EXPECT_EQ(r.status, 1) << r.out << r.err;
  for (const char* mention :
       {"GetComponent(tmp.ID) != nullptr", "GameObject", "Boxless", "BoxCollider"})
    EXPECT_NE(r.err.find(mention), std::string::npos) << mention << " in: " << r.err;
}

using RoomDeathTest = Room;

// The check is on in every build: the game stops at the call that breaks the rule, not
// later, at a walk over a list that changed under it.
TEST_F(RoomDeathTest, EmptyingTheListsFromACollisionCallStopsTheGame) {
  Start({RoomEntry("Runner", -20, 0, 10, 10, true, 1.0f, "", "ListEmptier"),
         RoomEntry("Zone", 0, 0, 20, 20, false)});
  Body("Runner").velocity = {600.0f, 0.0f};
  EXPECT_DEATH(
      for (int i = 0; i < 10; ++i) Frame(),
      "Rule broken: the lists cannot be emptied from a collision call");
}

}  // namespace
