// The fixed step: how frame time turns into steps, and what one step does to a body.
#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "logic/LogicSystem.h"
#include "physics/Physics.h"
#include "tests/physics/PhysicsTestSupport.h"

namespace {

// Drives the physics directly, with no level or game loop, and compares accumulator, bodies and
// Transforms after the calls. AddMover builds and registers a body, the test sets its fields, then
// either Update turns frame time into steps through the global accumulator or Integrate takes a
// single step without any frame time. Speeds of 60 units/s recur because a step then covers one
// unit, and several tests set damping to 1 so that the speed stays readable.
class Step : public ::testing::Test {
 protected:
  // The accumulator is a global that outlives the fixture, so time left over by one test would
  // otherwise count towards the next test's steps.
  void SetUp() override { PHYSICS_ACCUMULATOR = 0.0f; }
  // A lone dynamic body, registered.
  RigidBody& AddMover(float x = 0.0f) {
    objects_.push_back(MakeBodyObject("Mover" + std::to_string(objects_.size()), x, 0, 1, 1));
    RigidBody& body = *objects_.back()->FindComponent<RigidBody>();
    physics_.AddBody(&body);
    return body;
  }
  Engine engine_;
  Physics physics_;
  // Physics is handed bare pointers into these objects. Holding each through unique_ptr lets the
  // vector grow without moving them, so a RigidBody& from AddMover stays valid when more are
  // added.
  std::vector<std::unique_ptr<GameObject>> objects_;
};

struct FrameCase {
  float dt;
  int steps;
  float carried;
};

TEST_F(Step, FrameTimeRunsWholeStepsInSinglePrecision) {
  // 0.05 s runs two steps, not three: the remainder 0.016666664 falls just short.
  const FrameCase rows[] = {{0.035f, 2, 0.035f - kFixedStep - kFixedStep},
                            {0.01f, 0, 0.01f},
                            {0.05f, 2, 0.016666664f},
                            {kFixedStep, 1, 0.0f}};
  for (const FrameCase& row : rows) {
    PHYSICS_ACCUMULATOR = 0.0f;
    RigidBody& body = AddMover();
    body.damping = 1.0f;  // keeps the speed, so each step moves exactly one unit
    body.velocity = {60.0f, 0.0f};
    physics_.Update(row.dt);
    EXPECT_FLOAT_EQ(body.position.x, static_cast<float>(row.steps)) << "dt " << row.dt;
    // Compared exactly, not within a tolerance: the 0.035 row's expected value repeats the two
    // single-precision subtractions in order, so rounding matches to the last bit.
    EXPECT_EQ(PHYSICS_ACCUMULATOR, row.carried) << "dt " << row.dt;
    // The object stays alive in objects_, so without this the body would still be stepped along
    // with the next row's.
    physics_.ClearRegistrations();
  }
}

TEST_F(Step, AnInactiveWindowStopsTheClock) {
  RigidBody& body = AddMover();
  body.velocity = {300.0f, 0.0f};
  engine_.windowActive = false;
  // Half a second in all, about 30 steps if it counted. Time saved up here would be released as a
  // burst of movement on return.
  for (int i = 0; i < 10; ++i) physics_.Update(0.05f);
  EXPECT_EQ(PHYSICS_ACCUMULATOR, 0.0f);
  EXPECT_EQ(body.position, glm::vec2(0.0f));
  EXPECT_EQ(body.velocity, glm::vec2(300.0f, 0.0f)) << "bodies keep their velocities";
  engine_.windowActive = true;
  physics_.Update(0.01f);
  EXPECT_FLOAT_EQ(PHYSICS_ACCUMULATOR, 0.01f) << "only time after the return counts";
}

struct DecayCase {
  const char* what;
  glm::vec2 start;
  int steps;
  glm::vec2 expected;
  float tolerance;
};

TEST_F(Step, DampingAndTheSpeedCap) {
  const DecayCase rows[] = {
      // 0.01 of the speed is left after one second (60 steps).
      {"300 units/s for a second", {300.0f, 0.0f}, 60, {3.0f, 0.0f}, 0.01f},
      {"one step at 300 units/s", {300.0f, 0.0f}, 1, {277.8356f, 0.0f}, 0.001f},  // x 0.926119
      // Damped to (2778, 3704), then scaled to length 1000 along the same direction.
      {"(3000, 4000) is capped", {3000.0f, 4000.0f}, 1, {600.0f, 800.0f}, 0.001f},
  };
  for (const DecayCase& row : rows) {
    RigidBody& body = AddMover();
    body.velocity = row.start;
    // Calling Integrate directly gives an exact step count, free of the rounding that decides how
    // many steps Update runs.
    for (int i = 0; i < row.steps; ++i) physics_.Integrate();
    EXPECT_NEAR(body.velocity.x, row.expected.x, row.tolerance) << row.what;
    EXPECT_NEAR(body.velocity.y, row.expected.y, row.tolerance) << row.what;
    physics_.ClearRegistrations();
  }
}

// One step by hand: x moves 60 / 60 = 1. The velocity then gains 6 / 60 = 0.1 in x, as
// acceleration is not scaled by the inverse mass, and 120 * 0.5 / 60 = 1 in y. Had the new
// velocity moved the body, y would not be exactly 0. Clearing the force means it must be set again
// for each step.
TEST_F(Step, MovesByTheOldVelocityAndConsumesTheForce) {
  RigidBody& body = AddMover();
  body.damping = 1.0f;
  body.velocity = {60.0f, 0.0f};
  body.force = {0.0f, 120.0f};
  body.inverseMass = 0.5f;
  body.acceleration = {6.0f, 0.0f};
  physics_.Integrate();
  EXPECT_EQ(body.previousPosition, glm::vec2(0.0f));
  EXPECT_FLOAT_EQ(body.position.x, 1.0f);
  EXPECT_EQ(body.position.y, 0.0f) << "the force acts on the velocity only";
  EXPECT_FLOAT_EQ(body.velocity.x, 60.1f);
  EXPECT_FLOAT_EQ(body.velocity.y, 1.0f);
  EXPECT_EQ(body.force, glm::vec2(0.0f));
}

TEST_F(Step, StaticBodiesSlideToo) {
  auto chair = MakeBodyObject("Chair", 0, 0, 1, 1, 0.0f);
  RigidBody& body = *chair->FindComponent<RigidBody>();
  physics_.AddBody(&body);
  ASSERT_EQ(physics_.staticBodies.size(), 1u);
  body.velocity = {60.0f, 0.0f};
  body.force = {1000.0f, 0.0f};  // inverse mass 0: forces do nothing
  physics_.Update(kFixedStep);
  EXPECT_FLOAT_EQ(body.position.x, 1.0f);
  // Damping applies to static bodies as well, so a slide dies away.
  EXPECT_LT(body.velocity.x, 60.0f);
}

TEST_F(Step, InactiveBodiesStandStill) {
  RigidBody& body = AddMover();
  body.velocity = {60.0f, 0.0f};
  body.active = false;
  physics_.Update(0.1f);
  EXPECT_EQ(body.position, glm::vec2(0.0f));
  // The default damping is left on here, so an unchanged speed shows that the whole step is
  // skipped, not just the movement.
  EXPECT_EQ(body.velocity, glm::vec2(60.0f, 0.0f));
}

TEST_F(Step, TheTransformShowsThePositionAtTheStartOfTheLastStep) {
  RigidBody& body = AddMover();
  body.damping = 1.0f;
  body.velocity = {60.0f, 0.0f};
  Transform& transform = *body.owner->GetComponent<Transform>();
  transform.position.z = 7.0f;
  // The body goes from 0 to 1 to 2, and the Transform receives the 1 it held before the second
  // step.
  physics_.Update(0.035f);  // two steps
  EXPECT_FLOAT_EQ(body.position.x, 2.0f);
  EXPECT_FLOAT_EQ(transform.position.x, 1.0f);
  EXPECT_EQ(transform.position.z, 7.0f) << "depth is not the body's";
}

TEST_F(Step, AScriptMovingTheTransformIsOverriddenButMovesTheBoxForOneStep) {
  RigidBody& body = AddMover();
  BoxCollider& box = *body.owner->GetComponent<BoxCollider>();
  physics_.AddCollider(&box);
  Transform& transform = *body.owner->GetComponent<Transform>();
  transform.position.x = 50.0f;
  physics_.Update(kFixedStep);
  EXPECT_EQ(box.box.center.x, 50.0f) << "boxes follow the Transform before it is synced";
  EXPECT_EQ(transform.position.x, 0.0f);
  EXPECT_EQ(body.position.x, 0.0f);
  physics_.Update(kFixedStep);
  EXPECT_EQ(box.box.center.x, 0.0f);
}

}  // namespace
