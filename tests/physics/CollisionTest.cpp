// The overlap test and the impulse response between two bodies, by hand.
#include <gtest/gtest.h>

#include <cmath>

#include "physics/Box.h"
#include "physics/Collision.h"
#include "tests/physics/PhysicsTestSupport.h"

namespace {

// Checks Collision::Overlap on bare boxes and Collision::Respond on the rigid bodies of two
// objects. Boxes made here need UpdateVertices last, because the corners derive from the centre
// and size set before it. Respond works in place: it records the normal and the penetration on the
// second body, then may change the velocities and positions of both. The response tests therefore
// set velocities and restitution first, call it once, and read the bodies back.
Box MakeBox(float cx, float cy, float w, float h) {
  Box box;
  box.center = {cx, cy};
  box.size = {w, h};
  box.UpdateVertices();
  return box;
}

struct OverlapCase {
  const char* name;
  Box b;  // against a 10 x 10 box at the origin
  bool overlap;
};

class BoxOverlap : public ::testing::TestWithParam<OverlapCase> {};

// Each case runs in both argument orders, since the answer must not depend on which box comes
// first.
TEST_P(BoxOverlap, EdgesAndCornersTouch) {
  const Box a = MakeBox(0, 0, 10, 10);
  EXPECT_EQ(Collision::Overlap(a, GetParam().b), GetParam().overlap);
  EXPECT_EQ(Collision::Overlap(GetParam().b, a), GetParam().overlap) << "symmetric";
}

// The next float above 10. Two 10-wide boxes touch at a centre distance of 5 + 5 = 10, which
// counts as overlap, so this is the smallest distance that must not.
const float kJustPast = std::nextafter(10.0f, 11.0f);

INSTANTIATE_TEST_SUITE_P(
    Cases, BoxOverlap,
    ::testing::Values(OverlapCase{"Same", MakeBox(0, 0, 10, 10), true},
                      OverlapCase{"Inside", MakeBox(1, 1, 2, 2), true},
                      OverlapCase{"SharesRightEdge", MakeBox(10, 0, 10, 10), true},
                      OverlapCase{"SharesTopEdge", MakeBox(0, 10, 10, 10), true},
                      OverlapCase{"SharesACorner", MakeBox(-10, -10, 10, 10), true},
                      OverlapCase{"JustRight", MakeBox(kJustPast, 0, 10, 10), false},
                      OverlapCase{"JustLeft", MakeBox(-kJustPast, 0, 10, 10), false},
                      OverlapCase{"JustAbove", MakeBox(0, kJustPast, 10, 10), false},
                      OverlapCase{"JustBelow", MakeBox(0, -kJustPast, 10, 10), false}),
    [](const auto& info) { return std::string(info.param.name); });

// A mover (mass 1, 10 x 100) and a wall (10 x 100) whose centres are 9 apart: they
// overlap by 1 along x.
struct Pair {
  explicit Pair(float wallMass, float moverMass = 1.0f)
      : mover(MakeBodyObject("Mover", 0, 0, 10, 100, moverMass)),
        wall(MakeBodyObject("Wall", 9, 0, 10, 100, wallMass)),
        a(*mover->FindComponent<RigidBody>()),
        b(*wall->FindComponent<RigidBody>()) {}
  // The objects must stay declared before the references: members initialise in declaration order,
  // and a and b are bound to bodies found inside these objects.
  std::unique_ptr<GameObject> mover, wall;
  RigidBody& a;
  RigidBody& b;
};

TEST(Response, AWallTakesTheApproachingVelocityAndThirtyPercentOfTheOverlap) {
  Pair p(0.0f);
  p.a.velocity = {120, 30};
  Collision::Respond(p.a, p.b);
  EXPECT_EQ(p.b.contactNormal, glm::vec2(1, 0)) << "from the first body toward the second";
  EXPECT_EQ(p.b.penetration, 1.0f);
  // The correction leaves 0.01 of overlap alone and takes 30 percent of the rest: (1 - 0.01) * 0.3
  // = 0.297, all of it on the mover because the wall's inverse mass is 0.
  EXPECT_FLOAT_EQ(p.a.position.x, -(1.0f - 0.01f) * 0.3f);
  EXPECT_EQ(p.a.velocity, glm::vec2(0, 30)) << "only the approaching component goes";
  EXPECT_EQ(p.b.position, glm::vec2(9, 0));
  EXPECT_EQ(p.b.velocity, glm::vec2(0, 0));
}

// The lower value, 0.5, applies: 120 towards the wall comes back as -0.5 * 120 = -60.
TEST(Response, TheSmallerRestitutionBounces) {
  Pair p(0.0f);
  p.a.velocity = {120, 0};
  p.a.restitution = 0.8f;
  p.b.restitution = 0.5f;
  Collision::Respond(p.a, p.b);
  EXPECT_FLOAT_EQ(p.a.velocity.x, -60.0f);
}

TEST(Response, EqualMassesEachTakeHalfTheImpulse) {
  Pair p(1.0f);
  p.a.velocity = {100, 0};
  p.b.velocity = {-100, 0};
  Collision::Respond(p.a, p.b);
  // The bodies close at 200 before the call and at 100 after it, each having changed by 50.
  EXPECT_FLOAT_EQ(p.a.velocity.x, 50.0f);
  EXPECT_FLOAT_EQ(p.b.velocity.x, -50.0f);
  // The sum of inverse masses, 2, divides the correction, so each body moves 0.1485, in opposite
  // directions.
  const float c = (1.0f - 0.01f) / 2.0f * 0.3f;
  EXPECT_FLOAT_EQ(p.a.position.x, -c);
  EXPECT_FLOAT_EQ(p.b.position.x, 9.0f + c);
}

// The centres are 9 apart on both axes, so both overlaps are 1 and neither is smaller. The wall
// lies below, so the normal points down and the mover goes up. Both bodies are at rest, which does
// not prevent the correction.
TEST(Response, ATiePushesAlongY) {
  auto mover = MakeBodyObject("Mover", 0, 0, 10, 10, 1.0f);
  auto wall = MakeBodyObject("Wall", 9, -9, 10, 10, 0.0f);
  RigidBody& a = *mover->FindComponent<RigidBody>();
  RigidBody& b = *wall->FindComponent<RigidBody>();
  Collision::Respond(a, b);
  EXPECT_EQ(b.contactNormal, glm::vec2(0, -1));
  EXPECT_EQ(b.penetration, 1.0f);
  EXPECT_EQ(a.position.x, 0.0f);
  EXPECT_GT(a.position.y, 0.0f);
}

TEST(Response, SeparatingBodiesAreLeftAlone) {
  Pair p(0.0f);
  p.a.velocity = {-5, 0};
  Collision::Respond(p.a, p.b);
  EXPECT_EQ(p.b.penetration, 1.0f) << "the contact is still recorded";
  EXPECT_EQ(p.a.position, glm::vec2(0, 0)) << "no correction either";
  EXPECT_EQ(p.a.velocity, glm::vec2(-5, 0));
}

TEST(Response, OverlapWithinTheSlopIsNotCorrected) {
  auto mover = MakeBodyObject("Mover", 0, 0, 10, 100, 1.0f);
  // The overlap is 10 - 9.995 = 0.005, under the 0.01 that is tolerated.
  auto wall = MakeBodyObject("Wall", 9.995f, 0, 10, 100, 0.0f);
  RigidBody& a = *mover->FindComponent<RigidBody>();
  Collision::Respond(a, *wall->FindComponent<RigidBody>());
  EXPECT_EQ(a.position, glm::vec2(0, 0));
}

// Inverse masses that sum to 0 would divide by zero: no response, and nothing turns NaN.
struct ZeroSumCase {
  const char* name;
  float wallMass, moverMass;
  bool unreadMover;  // a moving body that never read its mass keeps inverse mass 0
};

class ZeroSumResponse : public ::testing::TestWithParam<ZeroSumCase> {};

TEST_P(ZeroSumResponse, IsSkipped) {
  const ZeroSumCase& c = GetParam();
  Pair p(c.wallMass, c.moverMass);
  // This has to follow the construction of the pair, which derives an inverse of 1 from the mass.
  if (c.unreadMover) p.a.inverseMass = 0.0f;
  p.a.velocity = {120, 0};
  Collision::Respond(p.a, p.b);
  for (const RigidBody* body : {&p.a, &p.b}) {
    // The finite check also covers the wall's velocity, which has no exact comparison below.
    EXPECT_TRUE(std::isfinite(body->position.x) && std::isfinite(body->position.y));
    EXPECT_TRUE(std::isfinite(body->velocity.x) && std::isfinite(body->velocity.y));
  }
  EXPECT_EQ(p.a.position, glm::vec2(0, 0));
  EXPECT_EQ(p.b.position, glm::vec2(9, 0));
  EXPECT_EQ(p.a.velocity, glm::vec2(120, 0));
}

// The inverse masses sum to -1 + 1 = 0 in the first case and 0 + 0 = 0 in the second.
INSTANTIATE_TEST_SUITE_P(Cases, ZeroSumResponse,
                         ::testing::Values(ZeroSumCase{"MassesThatCancel", -1.0f, 1.0f, false},
                                           ZeroSumCase{"UnreadMoverAgainstAWall", 0.0f, 1.0f,
                                                       true}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
