// Particle emitters: the order of rand() calls at a spawn, the four spawn shapes, timing,
// the pool, the particle update and its edge cases.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <functional>
#include <set>

#include "graphics/BoxEmitter.h"
#include "graphics/CircleEmitter.h"
#include "graphics/ConeEmitter.h"
#include "graphics/SphereEmitter.h"
#include "objects/Transform.h"
#include "tests/graphics/GraphicsTestSupport.h"
#include "tests/support/TestRoom.h"

namespace {

// Checks emitters by setting them up from JSON, stepping UpdateParticles by hand and comparing the
// particles with values worked out in the test. Random results are predicted by recording rand()
// for a seed, rewinding it and applying the same remainders; one further rand() then shows how
// many values the spawn consumed. Most tests build emitters through the fixture's Make and set
// spawnTimer directly to make a spawn due at once, while the merge test reads emitters from a
// started level. Since rand() has one global state, seeding must come after construction and right
// before the spawn.
constexpr double kDegree = 3.14159265358979323846 / 180.0;

// The next n values of rand() after srand(seed); srand(seed) again afterwards, so the
// code under test sees the same sequence.
std::vector<int> Recorded(unsigned seed, int n) {
  // rand() values differ between C libraries, so tests compute expectations from the recorded
  // values instead of fixed numbers. Equal seeds give equal sequences, which is why the second
  // srand puts the code under test back at values[0].
  std::srand(seed);
  std::vector<int> values;
  for (int i = 0; i < n; ++i) values.push_back(std::rand());
  std::srand(seed);
  return values;
}

// Member order matters: tree_ is a reference taken from room_, so room_ has to be declared first.
// objects_ comes last and is therefore destroyed first, while the room still exists.
class Emitters : public ::testing::Test {
 protected:
  // The files must be in the tree before Start loads the room. The sheet is 4 x 2 cells of 2
  // pixels, so "run" covers its 8 cells.
  void SetUp() override {
    AddSheet(tree_, "sheet.png", 4, 2, 2);
    tree_.SetTextureAnim(
        R"([{"name": "sheet", "path": "sheet.png", "rgba": false}])",
        R"([{"name": "run", "tex": "sheet", "framesX": 4, "framesY": 2, "start": 0, "numframes": 8}])");
    // Merged and FromArchetype both build on this block. Its values differ from those of Merged,
    // so the merge test can tell which side each field came from.
    tree_.AddArchetype("sparks", R"({"Archetype": "Sparks", "Name": "Sparks", "UI": true,
        "ConeEmitter": {"rate": 5, "maxparticles": 4, "angle": 10, "spread": 20,
                        "endcolor": {"R": 1, "G": 2, "B": 3, "A": 4}}})");
    tree_.AddLevel(
        "Room",
        {
            R"({"Archetype": "Sparks", "Name": "Merged", "Components": ["Transform", "ConeEmitter"],
            "ConeEmitter": {"rate": 7, "spread": 40, "endcolor": {"A": 9}}})",
            R"({"Archetype": "Sparks", "Name": "FromArchetype", "Components": ["Transform", "ConeEmitter"]})",
        });
    room_.Start("Room");
  }
  // An emitter of class E on an object at (100, 50) with rotation, read from block.
  template <class E>
  E* Make(const std::string& block, float rotation = 0.0f) {
    // The vector holds pointers, so a later Make may grow it without moving the objects made
    // before.
    objects_.push_back(std::make_unique<GameObject>("Hand"));
    GameObject* object = objects_.back().get();
    auto* t = new Transform();
    t->position = {100, 50, 3};
    t->rotation = rotation;
    object->AddComponent(t);
    auto* e = new E();
    object->AddComponent(e);
    // The block is the inside of a JSON object: Make adds the braces and the type's key, so
    // callers pass only "key": value pairs.
    e->Serialize(ParseJson(std::string("{\"") + E::kTypeName + "\": {" + block + "}}"));
    return e;
  }
  TestRoom room_;
  FixtureTree& tree_ = room_.Tree();
  std::vector<std::unique_ptr<GameObject>> objects_;
};

// Every range empty except the shape: a spawn then draws only the shared value r.
const std::string kQuiet = R"("rate": 1, "maxparticles": 1, "lifetime_min": 5, "lifetime_max": 5)";

// Five draws are expected: lifetime, the shared r, the cone angle, red and blue. Ranges whose two
// ends are equal take no draw, so giving one of them a width would shift the index of each later
// value.
TEST_F(Emitters, SpawnDrawsRandInTheFixedOrder) {
  auto* e = Make<ConeEmitter>(R"("rate": 1, "maxparticles": 2, "lifetime_min": 1, "lifetime_max": 3,
      "spawnspeed_min": 5, "spawnspeed_max": 5, "fps_min": 0.1, "fps_max": 0.1,
      "spawnsize_min": {"x": 4, "y": 4, "z": 1}, "spawnsize_max": {"x": 8, "y": 6, "z": 1},
      "spawncolor_min": {"R": 100, "G": 50, "B": 0, "A": 255},
      "spawncolor_max": {"R": 200, "G": 50, "B": 10, "A": 255},
      "endspeed": 0, "endfps": 0.3, "endcolor": {"R": 0, "G": 0, "B": 0, "A": 0},
      "endsize": {"x": 1, "y": 1, "z": 1}, "angle": 90, "spread": 60)");
  const std::vector<int> R = Recorded(7, 6);
  // At rate 1 a spawn is due once the timer holds 1 / 1 = 1 second, so the next update spawns.
  e->spawnTimer = 1.0f;
  e->UpdateParticles(0.016f);
  ASSERT_EQ(e->aliveCount, 1);
  const Particle& p = e->particles[0];
  // lifetime, speed (empty range), r for size and fps, the cone, then R, G (empty), B, A (empty).
  EXPECT_EQ(p.lifetime, 1.0f + static_cast<float>(R[0] % 2));
  EXPECT_EQ(p.speed, 5.0f);
  // Both axes use the one value r, each with its own remainder: for r = 7, x is 4 + 7 % 4 = 7 and
  // y is 4 + 7 % 2 = 5.
  EXPECT_EQ(p.size, glm::vec3(4 + R[1] % 4, 4 + R[1] % 2, 1));
  EXPECT_FLOAT_EQ(p.sprite.frameTime, 0.1f);
  // The fan is centred on the angle: 90 - 60 / 2 = 60 degrees is its start, and the draw adds 0 to
  // 59 whole degrees.
  EXPECT_DOUBLE_EQ(p.direction, (90.0f - 30.0f + static_cast<float>(R[2] % 60)) * kDegree);
  EXPECT_EQ(p.sprite.color, glm::vec4(100 + R[3] % 100, 50, R[4] % 10, 255));
  // The sixth value comes next only if the spawn took exactly five.
  EXPECT_EQ(std::rand(), R[5]);
  EXPECT_EQ(p.position, glm::vec3(100, 50, 3));
  EXPECT_FLOAT_EQ(p.velocity.x, static_cast<float>(std::cos(p.direction) * 5));
  EXPECT_FLOAT_EQ(p.velocity.y, static_cast<float>(std::sin(p.direction) * 5));
  EXPECT_EQ(p.startColor, p.sprite.color);
  EXPECT_EQ(p.endColor, glm::vec4(0));
  EXPECT_EQ(p.endSize, glm::vec3(1));
  EXPECT_FLOAT_EQ(p.endFrameTime, 0.3f);
  // The update that spawns a particle neither ages nor moves it, although dt was 0.016.
  EXPECT_EQ(p.age, 0.0f);
  // The timer restarts at exactly 0; the dt of the spawning frame is not carried over.
  EXPECT_EQ(e->spawnTimer, 0.0f);
}

TEST_F(Emitters, SpawnPointsOfTheFourShapes) {
  const std::vector<int> R = Recorded(11, 4);
  // Emitters are built by a function, not in the table, so that each is made inside the loop,
  // before the seed is set again.
  struct Case {
    const char* what;
    std::function<Emitter*()> make;
    glm::vec2 position;
    double direction;
    int draws;  // rand() calls of the spawn, r included
  };
  // R[0] is the shared r, so the shape's own draws start at R[1]. The box takes x and then y; the
  // round shapes take the distance and then the angle.
  const double rx = R[1] % 10, ry = R[2] % 6;
  const double d = R[1] % 20, a = (R[2] % 360) * kDegree;
  const double a0 = (R[1] % 360) * kDegree;
  // A box measures direction from its lower left corner, not its centre: with rx = 4 and ry = 3
  // the particle starts at (99, 50) and heads atan2(3, 4), about 37 degrees. A sphere sends
  // particles outward along the drawn angle, whereas a circle sends them one way set by the
  // object's rotation: 90 degrees when unturned, 0 when turned by 90.
  const Case cases[] = {
      {"box",
       [&] { return Make<BoxEmitter>(kQuiet + R"(, "size_X": 10, "size_Y": 6)"); },
       {100 - 5 + rx, 50 - 3 + ry},
       std::atan2(ry, rx),
       3},
      // Below one unit: offset 0 without a draw; on the left edge the direction is up.
      {"box on its left edge",
       [&] { return Make<BoxEmitter>(kQuiet + R"(, "size_X": 0.5, "size_Y": 10)"); },
       {100 - 0.25, 50 - 5 + R[1] % 10},
       R[1] % 10 ? 90 * kDegree : 0.0,
       2},
      {"box corner",
       [&] { return Make<BoxEmitter>(kQuiet + R"(, "size_X": 0.5, "size_Y": 0.9)"); },
       {100 - 0.25, 50 - 0.45},
       0.0,
       1},
      {"circle turned 90",
       [&] { return Make<CircleEmitter>(kQuiet + R"(, "radius": 20)", 90); },
       {100 + std::cos(a) * d, 50 + std::sin(a) * d},
       0.0,
       3},
      {"circle of radius 0",
       [&] { return Make<CircleEmitter>(kQuiet + R"(, "radius": 0)"); },
       {100, 50},
       90 * kDegree,
       2},
      {"sphere",
       [&] { return Make<SphereEmitter>(kQuiet + R"(, "radius": 20)"); },
       {100 + std::cos(a) * d, 50 + std::sin(a) * d},
       a,
       3},
      {"cone without spread",
       [&] { return Make<ConeEmitter>(kQuiet + R"(, "angle": 45, "spread": 0)"); },
       {100, 50},
       45 * kDegree,
       1},
  };
  (void)a0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Emitter* e = c.make();
    // Reseeding here discards the draws of the previous case, so every case starts at R[0].
    std::srand(11);
    e->spawnTimer = 1.0f;
    e->UpdateParticles(0.0f);
    ASSERT_EQ(e->aliveCount, 1);
    const Particle& p = e->particles[0];
    EXPECT_FLOAT_EQ(p.position.x, static_cast<float>(c.position.x));
    EXPECT_FLOAT_EQ(p.position.y, static_cast<float>(c.position.y));
    EXPECT_EQ(p.position.z, 3.0f);
    EXPECT_NEAR(p.direction, c.direction, 1e-9);
    // draws is also the index of the first unused value. R holds four values, so a case with more
    // than three draws needs a longer recording.
    EXPECT_EQ(std::rand(), R[c.draws]);
  }
}

// The width of a range counts in whole units: 1.5 - 1.0 and 2.9 - 2 both come to 0, so the lower
// end is used as it is.
TEST_F(Emitters, RangesNarrowerThanOneDrawNothing) {
  auto* e =
      Make<ConeEmitter>(R"("rate": 1, "maxparticles": 1, "lifetime_min": 1.0, "lifetime_max": 1.5,
      "spawnspeed_min": 2, "spawnspeed_max": 2.9, "spawncolor_min": {"R": 10}, "spawncolor_max": {"R": 10.5},
      "angle": 0, "spread": 0.7)");
  const std::vector<int> R = Recorded(3, 2);
  e->spawnTimer = 1.0f;
  e->UpdateParticles(0.0f);
  EXPECT_EQ(e->particles[0].lifetime, 1.0f);
  EXPECT_EQ(e->particles[0].speed, 2.0f);
  EXPECT_EQ(e->particles[0].sprite.color.r, 10.0f);
  // A spread below 1 degree: the fan's start, with no draw.
  EXPECT_DOUBLE_EQ(e->particles[0].direction, (0.0f - 0.7f / 2.0f) * kDegree);
  EXPECT_EQ(std::rand(), R[1]);  // only r was drawn
}

TEST_F(Emitters, SpawnTiming) {
  auto* e = Make<ConeEmitter>(
      R"("rate": 10, "maxparticles": 50, "lifetime_min": 100, "lifetime_max": 100)");
  const float dt = 0.016666668f;
  // The first spawn is on the first frame whose timer from earlier frames reached 1 / rate.
  float timer = 0.0f;
  // Counted with the same float additions as the emitter's timer. Six steps of dt land almost
  // exactly on 0.1, so rounding could decide between six and seven.
  int expectedFrame = 0;
  while (!(timer >= 1.0f / 10.0f)) {
    timer += dt;
    ++expectedFrame;
  }
  int frame = 0;
  // The limit of 100 makes an emitter that never spawns fail the test instead of hanging it.
  while (e->aliveCount == 0 && frame < 100) {
    e->UpdateParticles(dt);
    ++frame;
  }
  // The timer is compared before dt is added. If six updates fill it, the seventh spawns, so frame
  // is one more than the number of additions.
  EXPECT_EQ(frame - 1, expectedFrame);
  // Then the timer restarts from 0: the same count of frames to the next one.
  for (int i = 0; i < expectedFrame; ++i) e->UpdateParticles(dt);
  EXPECT_EQ(e->aliveCount, 1);
  e->UpdateParticles(dt);
  EXPECT_EQ(e->aliveCount, 2);
  // However long a frame, at most one spawn.
  e->UpdateParticles(5.0f);
  // The first long frame finds the timer at 0 and only fills it. The second finds 5 seconds, fifty
  // intervals' worth, and still spawns one particle.
  e->UpdateParticles(5.0f);
  EXPECT_EQ(e->aliveCount, 3);
}

TEST_F(Emitters, FullPoolRespawnsOnTheFrameAParticleDies) {
  auto* e =
      Make<ConeEmitter>(R"("rate": 100, "maxparticles": 3, "lifetime_min": 1, "lifetime_max": 1)");
  // A spawn restarts the timer, so spawns come every other frame here.
  for (int i = 0; i < 20 && e->aliveCount < 3; ++i) e->UpdateParticles(0.1f);
  ASSERT_EQ(e->aliveCount, 3);
  bool respawned = false;
  // An age that drops means slot 0 was reused. The count must stay at 3 even on that frame, so the
  // death and the new spawn have to fall within one update.
  for (int i = 0; i < 20 && !respawned; ++i) {
    const float before = e->particles[0].age;
    e->UpdateParticles(0.1f);
    EXPECT_EQ(e->aliveCount, 3);
    respawned = e->particles[0].age < before;
  }
  EXPECT_TRUE(respawned);
  EXPECT_EQ(e->particles[0].age, 0.0f);
}

TEST_F(Emitters, WholeDegreesAndWholeSeconds) {
  auto* cone = Make<ConeEmitter>(R"("rate": 1000000, "maxparticles": 200, "lifetime_min": 1,
      "lifetime_max": 3, "angle": 90, "spread": 60)");
  // Spawns come every other frame, so 200 take about 400 updates. That is some 0.004 seconds in
  // all, far below the shortest lifetime, so no particle dies while the pool fills.
  for (int i = 0; i < 1000 && cone->aliveCount < 200; ++i) cone->UpdateParticles(0.00001f);
  ASSERT_EQ(cone->aliveCount, 200);
  std::set<float> lifetimes;
  for (const Particle& p : cone->particles) {
    lifetimes.insert(p.lifetime);
    const double degrees = p.direction / kDegree;
    EXPECT_GE(degrees, 60 - 1e-9);
    EXPECT_LE(degrees, 119 + 1e-9);
    EXPECT_NEAR(degrees, std::round(degrees), 1e-9);
  }
  // The upper end is excluded: 1 plus a remainder of 2 gives 1 or 2, never 3. Likewise the
  // directions above stop at 119 degrees, not 120.
  EXPECT_EQ(lifetimes, (std::set<float>{1.0f, 2.0f}));
  // A circle turned by 90 degrees sends everything to the right.
  auto* circle = Make<CircleEmitter>(kQuiet + R"(, "radius": 5)", 90);
  circle->spawnTimer = 1.0f;
  circle->UpdateParticles(0.0f);
  EXPECT_NEAR(circle->particles[0].direction, 0.0, 1e-9);
}

TEST_F(Emitters, ParticlesBlendAgeAndAccelerate) {
  // One spawn every 10 s: the dead particle is not replaced within the test.
  auto* e =
      Make<ConeEmitter>(R"("rate": 0.1, "maxparticles": 1, "lifetime_min": 2, "lifetime_max": 2,
      "spawnspeed_min": 5, "spawnspeed_max": 5, "endspeed": 0,
      "spawncolor_min": {"R": 200, "A": 200}, "spawncolor_max": {"R": 200, "A": 200},
      "endcolor": {"R": 0, "A": 0}, "spawnsize_min": {"x": 10, "y": 10}, "spawnsize_max": {"x": 10, "y": 10},
      "endsize": {"x": 0, "y": 0}, "angle": 0, "spread": 0)");
  e->spawnTimer = 100.0f;
  e->UpdateParticles(0.5f);  // spawns, age 0
  e->UpdateParticles(0.5f);  // t = 0: moves by the spawn velocity, then speeds up
  // Refers to the pool slot itself, so it follows the particle through each update and can still
  // be read after its death.
  const Particle& p = e->particles[0];
  EXPECT_FLOAT_EQ(p.position.x, 100 + 5 * 0.5f);
  EXPECT_FLOAT_EQ(p.velocity.x, 10.0f);
  // Age 0.5 of 2 gives t = 0.25, so each value has gone a quarter of the way to its end: 200 to
  // 150, 10 to 7.5 and 5 to 3.75.
  e->UpdateParticles(0.5f);  // t = 0.25
  EXPECT_FLOAT_EQ(p.sprite.color.r, 150.0f);
  EXPECT_FLOAT_EQ(p.size.x, 7.5f);
  EXPECT_FLOAT_EQ(p.speed, 3.75f);
  // The speed is added each frame without dt: the velocity still grows.
  EXPECT_FLOAT_EQ(p.velocity.x, 13.75f);
  EXPECT_EQ(e->aliveCount, 1);
  e->UpdateParticles(0.5f);
  // The ages were 0.5, 1.0 and 1.5 after the earlier updates; this one passes the lifetime and
  // removes the particle in the same call.
  e->UpdateParticles(0.6f);  // age 2.1 > 2
  EXPECT_EQ(e->aliveCount, 0);
  EXPECT_FALSE(p.alive);
}

TEST_F(Emitters, DrawsLiveParticlesAsQuads) {
  NullDevice& device = Recorder();
  // The end colour and size repeat the spawn values, so blending cannot alter what is drawn.
  auto* e = Make<ConeEmitter>(R"("name": "sheet", "rate": 1, "maxparticles": 2, "lifetime_min": 9,
      "lifetime_max": 9, "spawncolor_min": {"R": 1, "G": 2, "B": 3, "A": 4},
      "spawncolor_max": {"R": 1, "G": 2, "B": 3, "A": 4},
      "spawnsize_min": {"x": 6, "y": 4, "z": 1}, "spawnsize_max": {"x": 6, "y": 4, "z": 1},
      "endcolor": {"R": 1, "G": 2, "B": 3, "A": 4}, "endsize": {"x": 6, "y": 4, "z": 1})");
  e->spawnTimer = 1.0f;
  // Draw runs the update as well: the particle is spawned and drawn within this one call. The
  // second slot is empty and adds no draw.
  e->Draw(0.0f);
  ASSERT_EQ(device.draws.size(), 1u);
  EXPECT_EQ(device.draws[0].texture, GRAPHICS->TextureName("sheet"));
  EXPECT_EQ(device.draws[0].model, glm::scale(glm::mat4(1.0f), {6, 4, 1}));
  // The position goes into the view matrix without its depth: z is 0 here although the object
  // stands at 3.
  EXPECT_EQ(device.draws[0].view, glm::translate(glm::mat4(1.0f), {100, 50, 0}));
  EXPECT_EQ(device.draws[0].color, glm::vec4(1, 2, 3, 4));
  EXPECT_EQ(device.draws[0].beginUV, glm::vec2(1, 1));
}

TEST_F(Emitters, AnimatedParticlesPlayAndLoop) {
  auto* e = Make<ConeEmitter>(R"("name": "run", "isAnimation": true, "rate": 1, "maxparticles": 1,
      "lifetime_min": 9, "lifetime_max": 9, "fps_min": 0, "fps_max": 0, "endfps": 0)");
  e->spawnTimer = 1.0f;
  e->UpdateParticles(0.016f);
  const SpriteRenderer& sprite = e->particles[0].sprite;
  EXPECT_TRUE(sprite.play);
  EXPECT_TRUE(sprite.loop);
  EXPECT_EQ(sprite.currentFrame, 0);
  // With a frame time of 0 each update advances one frame, so three updates reach frame 3 of 8,
  // before any loop. The spawning update itself left the animation at 0.
  for (int i = 0; i < 3; ++i) e->UpdateParticles(0.016f);
  EXPECT_EQ(sprite.currentFrame, 3);
}

TEST_F(Emitters, EmptyOrNegativePools) {
  // The negative count is reported while the block is being read, so the capture has to surround
  // Make.
  testing::internal::CaptureStdout();
  auto* negative = Make<BoxEmitter>(R"("rate": 100, "maxparticles": -4, "size_X": 5, "size_Y": 5)");
  const std::string out = testing::internal::GetCapturedStdout();
  EXPECT_EQ(negative->maxParticles, 0);
  EXPECT_TRUE(negative->particles.empty());
  EXPECT_NE(out.find("\"maxparticles\" -4"), std::string::npos) << out;
  // The opposite case: there are free slots but the rate is 0, so ten seconds bring no spawn. The
  // other emitter has spawns due but no slot to put them in.
  auto* still = Make<BoxEmitter>(R"("rate": 0, "maxparticles": 4, "size_X": 5, "size_Y": 5)");
  for (int i = 0; i < 10; ++i) {
    negative->UpdateParticles(1.0f);
    still->UpdateParticles(1.0f);
  }
  EXPECT_EQ(negative->aliveCount, 0);
  EXPECT_EQ(still->aliveCount, 0);
}

TEST_F(Emitters, ReadingMergesKeyByKeyAndGroupsWhole) {
  auto* merged = Object("Merged")->GetComponent<ConeEmitter>();
  EXPECT_EQ(merged->rate, 7.0f);
  // Absent from the instance block, so the archetype's 4 remains, and the pool is sized from that
  // merged value.
  EXPECT_EQ(merged->maxParticles, 4);
  EXPECT_EQ(merged->particles.size(), 4u);
  EXPECT_EQ(merged->angle, 10.0f);
  EXPECT_EQ(merged->spread, 40.0f);
  // A colour is replaced as a whole: the instance names only A, so R, G and B become 0 and the
  // archetype's 1, 2, 3 are dropped.
  EXPECT_EQ(merged->endColor, glm::vec4(0, 0, 0, 9));
  // With an instance block "UI" counts only on the instance; without one, the archetype's.
  EXPECT_FALSE(merged->ui);
  EXPECT_TRUE(Object("FromArchetype")->GetComponent<ConeEmitter>()->ui);
  EXPECT_EQ(Owners(GRAPHICS->uiList), (std::vector<std::string>{"FromArchetype"}));
  Json::Value out;
  merged->Dump(out);
  EXPECT_EQ(out["rate"].asFloat(), 7.0f);
  EXPECT_EQ(out["aliveCount"].asInt(), 0);
}

}  // namespace
