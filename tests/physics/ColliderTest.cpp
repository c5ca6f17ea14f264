// How boxes and circles read their settings, follow their Transform and are copied.
#include <gtest/gtest.h>

#include "objects/GameObject.h"
#include "objects/GameObjectFactory.h"
#include "objects/Transform.h"
#include "physics/BoxCollider.h"
#include "physics/CircleCollider.h"
#include "physics/Physics.h"
#include "scripts/GameTables.h"
#include "tests/physics/PhysicsTestSupport.h"

namespace {

// Feeds JSON text, Transforms and factory prototypes to box and circle colliders and compares
// centre, offset, size and corners with worked values. The table tests read an archetype together
// with an instance; the later ones use the one-value read, placement from a Transform, and the two
// clone calls. Expected centres already include the offset: this archetype gives (1, 2) + (3, -4)
// = (4, -2). Corners are stored apart from centre and size, so code that sets those by hand must
// refresh them.
const char* kArchetype =
    R"({"BoxCollider": {"center": [1, 2], "xOff": 3, "yOff": 4, "xScale": 10, "yScale": 20}})";

struct BoxCase {
  const char* name;
  const char* archetype;
  const char* instance;
  glm::vec2 center, offset, size;
};

class BoxReading : public ::testing::TestWithParam<BoxCase> {};

// An instance key brings its whole group, and the archetype fills the groups the instance leaves
// out. With only xOff 7 in the instance, the offset is (7, 0) and the archetype's centre moves to
// (1, 2) + (7, 0) = (8, 2).
TEST_P(BoxReading, CentreOffsetAndSizeEachComeFromOneBlock) {
  const BoxCase& c = GetParam();
  BoxCollider collider;
  collider.Serialize(ParseJson(c.archetype), ParseJson(c.instance));
  EXPECT_EQ(collider.box.center, c.center);
  EXPECT_EQ(collider.box.offset, c.offset);
  EXPECT_EQ(collider.box.size, c.size);
  // The corners follow the read centre and size at once.
  EXPECT_EQ(collider.box.vertices[1], c.center + c.size / 2.0f);
  // Corners 1 and 3 are diagonal opposites, so the two checks fix the rectangle. Centre (4, -2)
  // with size 10 x 20 puts them at (9, 8) and (-1, -12).
  EXPECT_EQ(collider.box.vertices[3], c.center - c.size / 2.0f);
}

// yOff is stored negated (file y grows downward); the centre is shifted by the offset.
INSTANTIATE_TEST_SUITE_P(
    Cases, BoxReading,
    ::testing::Values(
        BoxCase{"NoInstanceBlock", kArchetype, "{}", {4, -2}, {3, -4}, {10, 20}},
        BoxCase{"EmptyInstanceBlock", kArchetype, R"({"BoxCollider": {}})", {4, -2}, {3, -4},
                {10, 20}},
        BoxCase{"CentreFromInstance", kArchetype, R"({"BoxCollider": {"center": [5, 6]}})",
                {8, 2}, {3, -4}, {10, 20}},
        // The offset pair goes with "xOff": a missing "yOff" then reads 0.
        BoxCase{"XOffBringsThePair", kArchetype, R"({"BoxCollider": {"xOff": 7}})", {8, 2},
                {7, 0}, {10, 20}},
        BoxCase{"YOffAloneIsIgnored", kArchetype, R"({"BoxCollider": {"yOff": 7}})", {4, -2},
                {3, -4}, {10, 20}},
        BoxCase{"XScaleBringsThePair", kArchetype, R"({"BoxCollider": {"xScale": 50}})",
                {4, -2}, {3, -4}, {50, 0}},
        BoxCase{"NothingAnywhere", "{}", "{}", {0, 0}, {0, 0}, {0, 0}}),
    [](const auto& info) { return std::string(info.param.name); });

// The one-value read must end where the archetype does when the instance has no block.
TEST(BoxReadingOneValue, NegatesYOffToo) {
  BoxCollider collider;
  collider.Serialize(ParseJson(kArchetype));
  EXPECT_EQ(collider.box.offset, glm::vec2(3, -4));
  EXPECT_EQ(collider.box.center, glm::vec2(4, -2));
}

TEST(BoxReadingDeathTest, AnUnreadableFileStops) {
  BoxCollider collider;
  EXPECT_EXIT(collider.SerializeFile("/nonexistent/box.json"), ::testing::ExitedWithCode(1),
              "!fst.fail\\(\\).*Collision.*/nonexistent/box.json");
}

// Rotation and scale are set to values that would show if they reached the box. The centre is (10
// + 1, 20 - 2), z is dropped, and half of 4 x 6 gives x from 9 to 13 and y from 15 to 21.
TEST(BoxPlacement, FollowsTheTransformPositionOnly) {
  GameObject object("Crate");
  auto* transform = new Transform();
  transform->position = {10, 20, 5};
  transform->rotation = 45;
  transform->scale = {3, 3, 3};
  object.AddComponent(transform);
  auto* collider = new BoxCollider();
  collider->box.offset = {1, -2};
  collider->box.size = {4, 6};
  object.AddComponent(collider);
  collider->UpdateFromTransform();
  EXPECT_EQ(collider->box.center, glm::vec2(11, 18));
  // Top-left, top-right, bottom-right, bottom-left, with y up.
  const std::array<glm::vec2, 4> corners{glm::vec2{9, 21}, glm::vec2{13, 21}, glm::vec2{13, 15},
                                         glm::vec2{9, 15}};
  EXPECT_EQ(collider->box.vertices, corners);
  EXPECT_EQ(collider->box.Width(), 4.0f);
  EXPECT_EQ(collider->box.Height(), 6.0f);
}

TEST(ColliderPrototypes, StartAsTheFactoryHoldsThem) {
  GameObjectFactory factory(GameComponentTable());
  auto* box = dynamic_cast<BoxCollider*>(factory.prototypes.at("BoxCollider"));
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(box->ID, ComponentType::BoxCollider);
  EXPECT_EQ(box->box.center, glm::vec2(0.5f, 0.5f));
  // These corners fit a 1 x 1 square around (0.5, 0.5), not the size of 100 x 100 checked below: a
  // prototype's corners do not match its size until they are recomputed.
  const std::array<glm::vec2, 4> unit{glm::vec2{0, 1}, glm::vec2{1, 1}, glm::vec2{1, 0},
                                      glm::vec2{0, 0}};
  EXPECT_EQ(box->box.vertices, unit);
  EXPECT_EQ(box->box.offset, glm::vec2(0));
  EXPECT_EQ(box->box.size, glm::vec2(100, 100));
  EXPECT_FALSE(box->colliding);

  auto* circle = dynamic_cast<CircleCollider*>(factory.prototypes.at("CircleCollider"));
  ASSERT_NE(circle, nullptr);
  EXPECT_EQ(circle->ID, ComponentType::CircleCollider);
  EXPECT_EQ(circle->circle.radius, 1.0f);
  EXPECT_EQ(circle->circle.center, glm::vec2(0));

  auto* body = dynamic_cast<RigidBody*>(factory.prototypes.at("RigidBody"));
  ASSERT_NE(body, nullptr);
  EXPECT_EQ(body->mass, 1.0f);
  // Mass 1 with inverse mass 0 is the starting state; the inverse is not derived until a mass is
  // read or set.
  EXPECT_EQ(body->inverseMass, 0.0f);
  EXPECT_EQ(body->damping, 0.01f);
}

TEST(BoxCopy, FreshFlagsNoOwnerNotCollidingNotRegistered) {
  Physics physics;
  auto object = MakeBodyObject("Crate", 5, 6, 7, 8, 1.0f, false);
  auto* box = object->GetComponent<BoxCollider>();
  // All three flags are set opposite to what a fresh box has, so a clone that copied them would
  // fail.
  box->active = false;
  box->savedActive = false;
  box->colliding = true;
  for (Component* made : {box->Clone(), box->CloneDetached()}) {
    auto* copy = dynamic_cast<BoxCollider*>(made);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->owner, nullptr);
    EXPECT_TRUE(copy->active);
    EXPECT_TRUE(copy->savedActive);
    EXPECT_FALSE(copy->colliding);
    EXPECT_EQ(copy->box.center, box->box.center);
    EXPECT_EQ(copy->box.size, box->box.size);
    EXPECT_EQ(copy->box.vertices, box->box.vertices);
    // Its own corners: moving the copy leaves the source alone.
    copy->box.center = {100, 100};
    copy->box.UpdateVertices();
    EXPECT_NE(copy->box.vertices[0], box->box.vertices[0]);
    delete copy;
  }
  // The source box was not registered either, so an entry here could only come from cloning.
  EXPECT_TRUE(physics.colliders.empty());
}

// Both blocks give every key with different values, so any value taken from the archetype would
// show. The centre is (1, 2) + (4, -5) = (5, -3).
TEST(CircleCollider, ReadsItsBlockAsAWholeAndCopiesEverything) {
  CircleCollider circle;
  circle.Serialize(
      ParseJson(R"({"CircleCollider": {"radius": 9, "center": [0, 0], "xOff": 1, "yOff": 1}})"),
      ParseJson(R"({"CircleCollider": {"radius": 3, "center": [1, 2], "xOff": 4, "yOff": 5}})"));
  EXPECT_EQ(circle.circle.radius, 3.0f);
  EXPECT_EQ(circle.circle.offset, glm::vec2(4, -5));
  EXPECT_EQ(circle.circle.center, glm::vec2(5, -3));

  GameObject owner("Ball");
  circle.owner = &owner;
  circle.active = false;
  for (Component* made : {circle.Clone(), circle.CloneDetached()}) {
    auto* copy = dynamic_cast<CircleCollider*>(made);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->owner, &owner) << "a circle's copy keeps its source's owner";
    // Unlike a box, a circle hands its switched-off state to the copy.
    EXPECT_FALSE(copy->active);
    EXPECT_EQ(copy->circle.center, glm::vec2(5, -3));
    delete copy;
  }
}

}  // namespace
