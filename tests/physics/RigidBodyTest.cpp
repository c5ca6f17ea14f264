// How a body reads its settings and how it is copied.
#include <gtest/gtest.h>

#include "objects/GameObject.h"
#include "objects/Transform.h"
#include "physics/Physics.h"
#include "physics/RigidBody.h"
#include "tests/physics/PhysicsTestSupport.h"
#include "tests/support/FixtureTree.h"

namespace {

// An object with a Transform at (10, -20) and a body, ready to read.
struct Reader {
  // The Transform goes in before the body because reading a body looks it up on the owner. Its z
  // of 3 has no counterpart in the body's two-dimensional position.
  Reader() : object("Crate") {
    auto* transform = new Transform();
    transform->position = {10.0f, -20.0f, 3.0f};
    object.AddComponent(transform);
    body = new RigidBody();
    object.AddComponent(body);
  }
  GameObject object;
  // Points at the component added to object, so it is usable only as long as object holds it.
  RigidBody* body;
};

// Mass 2 and the two fractions are exact in binary, so the tests can compare with EXPECT_EQ
// instead of a tolerance.
const char* kArchetype =
    R"({"RigidBody": {"Mass": 2, "Ghost": true, "Friction": 0.5, "Restitution": 0.25}})";

struct ReadCase {
  const char* name;
  const char* archetype;
  const char* instance;
  // Expected results after reading; inverseMass has no key of its own and comes from the mass.
  float mass, inverseMass, friction, restitution;
  bool ghost;
};

class BodyReading : public ::testing::TestWithParam<ReadCase> {};

// Mass and Ghost are looked up key by key, so an instance giving one still gets the other from the
// archetype. Friction and restitution ignore the instance: 0.1 and 0.9 there still leave 0.5 and
// 0.25.
TEST_P(BodyReading, InstanceWinsPerKeyForMassAndGhostOnly) {
  const ReadCase& c = GetParam();
  Reader r;
  r.body->Serialize(ParseJson(c.archetype), ParseJson(c.instance));
  EXPECT_EQ(r.body->mass, c.mass);
  EXPECT_EQ(r.body->inverseMass, c.inverseMass);
  EXPECT_EQ(r.body->friction, c.friction);
  EXPECT_EQ(r.body->restitution, c.restitution);
  EXPECT_EQ(r.body->ghost, c.ghost);
  EXPECT_EQ(r.body->position, glm::vec2(10.0f, -20.0f)) << "taken from the Transform first";
}

// The inverse follows whichever mass won: 4 gives 0.25 and -1 gives -1, while 0 gives 0 rather
// than a division by zero.
INSTANTIATE_TEST_SUITE_P(
    Cases, BodyReading,
    ::testing::Values(
        ReadCase{"NoInstanceBlock", kArchetype, "{}", 2, 0.5f, 0.5f, 0.25f, true},
        ReadCase{"MassFromInstance", kArchetype, R"({"RigidBody": {"Mass": 4}})", 4, 0.25f, 0.5f,
                 0.25f, true},
        ReadCase{"GhostFromInstance", kArchetype, R"({"RigidBody": {"Ghost": false}})", 2, 0.5f,
                 0.5f, 0.25f, false},
        ReadCase{"FrictionAndRestitutionAlwaysFromTheArchetype", kArchetype,
                 R"({"RigidBody": {"Restitution": 0.9, "Friction": 0.1}})", 2, 0.5f, 0.5f, 0.25f,
                 true},
        ReadCase{"ZeroMassIsStatic", kArchetype, R"({"RigidBody": {"Mass": 0}})", 0, 0, 0.5f,
                 0.25f, true},
        ReadCase{"NegativeMass", kArchetype, R"({"RigidBody": {"Mass": -1}})", -1, -1, 0.5f,
                 0.25f, true},
        // The prototype's mass of 1 is not a fallback: a key missing everywhere reads 0.
        ReadCase{"MassMissingEverywhere", "{}", R"({"RigidBody": {}})", 0, 0, 0, 0, false}),
    [](const auto& info) { return std::string(info.param.name); });

// With a single value there is no archetype to prefer, so friction and restitution come from the
// same block as the mass.
TEST(BodyReadingOneValue, ReadsAllFourKeysFromTheValue) {
  Reader r;
  r.body->Serialize(ParseJson(
      R"({"RigidBody": {"Mass": 5, "Ghost": true, "Friction": 0.7, "Restitution": 0.3}})"));
  EXPECT_EQ(r.body->mass, 5.0f);
  EXPECT_EQ(r.body->inverseMass, 0.2f);
  EXPECT_EQ(r.body->friction, 0.7f);
  EXPECT_EQ(r.body->restitution, 0.3f);
  EXPECT_TRUE(r.body->ghost);
  EXPECT_EQ(r.body->position, glm::vec2(10.0f, -20.0f));
}

TEST(BodyReadingOneValue, SerializeFileReadsTheFile) {
  FixtureTree tree;
  tree.Write("body.json", R"({"RigidBody": {"Mass": 8}})");
  Reader r;
  r.body->SerializeFile(tree.Path("body.json"));
  EXPECT_EQ(r.body->mass, 8.0f);
  // The inverse is derived on the file path too: 1 / 8 = 0.125.
  EXPECT_EQ(r.body->inverseMass, 0.125f);
}

TEST(BodyReadingDeathTest, AnUnreadableFileStops) {
  Reader r;
  EXPECT_EXIT(r.body->SerializeFile("/nonexistent/body.json"), ::testing::ExitedWithCode(1),
              "!fst.fail\\(\\).*RigidBody.*/nonexistent/body.json");
}

// The object has no Transform at all, so the lookup that starts the read ends the process, and the
// message must name both the object and the missing type.
TEST(BodyReadingDeathTest, ABodyListedBeforeItsTransformNamesTheObject) {
  GameObject object("Chair");
  auto* body = new RigidBody();
  object.AddComponent(body);
  EXPECT_EXIT(body->Serialize(ParseJson("{}"), ParseJson("{}")), ::testing::ExitedWithCode(1),
              "GetComponent\\(tmp.ID\\) != nullptr.*GameObject.*Chair.*Transform");
}

// Nearly every number differs, so a clone that swapped two fields would fail. Mass 9 with inverse
// mass 10 is deliberately not a reciprocal pair: the inverse must be copied, not recomputed.
TEST(BodyCopy, CopiesTheStateButNotTheContactRecord) {
  Physics physics;
  Reader r;
  RigidBody& b = *r.body;
  b.position = {1, 2};
  b.previousPosition = {3, 4};
  b.velocity = {5, 6};
  b.acceleration = {7, 8};
  b.mass = 9;
  b.inverseMass = 10;
  b.restitution = 11;
  b.friction = 12;
  b.damping = 13;
  b.force = {14, 15};
  b.contactNormal = {1, 0};
  b.penetration = 16;
  b.ghost = true;
  b.active = false;
  b.savedActive = false;
  for (Component* made : {b.Clone(), b.CloneDetached()}) {
    auto* copy = dynamic_cast<RigidBody*>(made);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->owner, nullptr);
    // The source is switched off in both flags, yet a copied body starts switched on.
    EXPECT_TRUE(copy->active);
    EXPECT_TRUE(copy->savedActive);
    EXPECT_EQ(copy->ID, ComponentType::RigidBody);
    EXPECT_EQ(copy->position, b.position);
    EXPECT_EQ(copy->previousPosition, b.previousPosition);
    EXPECT_EQ(copy->velocity, b.velocity);
    EXPECT_EQ(copy->acceleration, b.acceleration);
    EXPECT_EQ(copy->mass, b.mass);
    EXPECT_EQ(copy->inverseMass, b.inverseMass);
    EXPECT_EQ(copy->restitution, b.restitution);
    EXPECT_EQ(copy->friction, b.friction);
    EXPECT_EQ(copy->damping, b.damping);
    EXPECT_EQ(copy->force, b.force);
    EXPECT_TRUE(copy->ghost);
    // The source holds a normal of (1, 0) and a penetration of 16 from its contact; a copy has met
    // nothing yet and starts from zero.
    EXPECT_EQ(copy->contactNormal, glm::vec2(0.0f));
    EXPECT_EQ(copy->penetration, 0.0f);
    delete copy;
  }
  // The Physics object exists before the clones are made, so a clone that registered itself would
  // appear in one of these lists.
  EXPECT_TRUE(physics.dynamicBodies.empty() && physics.staticBodies.empty())
      << "copies are registered by whoever makes them";
}

// Only a mass of exactly 0 goes to the static list; -1 counts as dynamic. Each list keeps the
// order in which bodies were added.
TEST(BodyRegistration, MassDecidesTheListOnceAtRegistration) {
  Physics physics;
  auto moving = MakeBodyObject("Box", 0, 0, 1, 1, 1.0f);
  auto still = MakeBodyObject("Wall", 0, 0, 1, 1, 0.0f);
  auto negative = MakeBodyObject("Odd", 0, 0, 1, 1, -1.0f);
  RigidBody* a = moving->FindComponent<RigidBody>();
  RigidBody* b = still->FindComponent<RigidBody>();
  RigidBody* c = negative->FindComponent<RigidBody>();
  physics.AddBody(a);
  physics.AddBody(b);
  physics.AddBody(c);
  EXPECT_EQ(physics.dynamicBodies, (std::vector<RigidBody*>{a, c}));
  EXPECT_EQ(physics.staticBodies, (std::vector<RigidBody*>{b}));
  // Swapping the masses afterwards moves neither body, so code that changes a mass at run time
  // cannot rely on the lists to follow.
  a->mass = 0.0f;
  b->mass = 3.0f;
  EXPECT_EQ(physics.dynamicBodies, (std::vector<RigidBody*>{a, c}));
  EXPECT_EQ(physics.staticBodies, (std::vector<RigidBody*>{b}));
}

}  // namespace
