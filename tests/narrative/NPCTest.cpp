// Talking characters: the patrol read from the name, the turn at each end, the way back
// onto the path after a push, stopping to face the hero while the box is open and
// walking on after it, standing still at distance 0, and the names that hold no number.
#include <gtest/gtest.h>

#include "graphics/SpriteRenderer.h"
#include "physics/RigidBody.h"
#include "scripts/narrative/EventTrigger.h"
#include "scripts/narrative/NPC.h"
#include "tests/narrative/NarrativeRoom.h"

namespace {

using narrative::Area;
using narrative::At;
using narrative::Entry;
using narrative::NarrativeRoom;
using narrative::StandardSet;
using narrative::With;

// A walking character named name with the starting animation sprite at (x, y), and its
// talk area.
std::vector<std::string> Character(const std::string& name, const std::string& sprite, float x,
                                   float y, const std::string& line = "") {
  const std::string block = "\"SpriteRenderer\": {\"name\": \"" + sprite +
                            "\", \"IsAnimation\": true, \"play\": true, \"loop\": true, "
                            "\"flip_X\": false, \"fps\": 0.15, \"visible\": true, \"color\": {\"R\": 255, "
                            "\"G\": 255, \"B\": 255, \"A\": 255}}";
  return {Entry("Walker", name,
                "\"Transform\", \"SpriteRenderer\", \"RigidBody\", \"BoxCollider\", \"Behaviour\"",
                At(x, y) + ", " + block),
          line.empty() ? Area(name + "_Interaction", x, y - 74)
                       : Area(name + "_Interaction", x, y - 74,
                              "\"TextData\": {\"text\": \"" + line + "\"}", true)};
}

class WalkerRoom : public ::testing::Test {
 protected:
  void Open(const std::vector<std::string>& characters, const std::string& level = "ClassRoom") {
    // The hero waits far away.
    room.AddLevel(level, With(StandardSet(0, 2000), characters));
    room.Start(level);
  }
  static NPC* Walker(const std::string& name) { return NarrativeRoom::ScriptOf<NPC>(name); }
  static glm::vec3 Where(const std::string& name) {
    return FindObject(name)->GetComponent<Transform>()->position;
  }
  static SpriteRenderer* Sprite(const std::string& name) {
    return FindObject(name)->GetComponent<SpriteRenderer>();
  }
  // Steps until the character faces direction (at most limit steps); the steps taken.
  int StepUntilFacing(NPC* npc, int direction, int limit = 3000) {
    int steps = 0;
    while (npc->direction != direction && steps < limit) {
      room.Step();
      ++steps;
    }
    return steps;
  }
  // The hero talks to the character through its area, standing at (x, y).
  void Talk(const std::string& name, float x, float y) {
    NarrativeRoom::Place("Player", x, y);
    auto* area = NarrativeRoom::ScriptOf<EventTrigger>(name + "_Interaction");
    area->OnCollisionEnter(FindObject("Player"));
    room.ReleaseX();
  }
  NarrativeRoom room;
};

TEST_F(WalkerRoom, ACharacterPatrolsItsDistanceAndTurnsExactlyAtEachEnd) {
  Open(Character("npc3_350", "npc3_side", 0, 0));
  NPC* npc = Walker("npc3_350");
  EXPECT_EQ(npc->distance, 350.0f);
  EXPECT_EQ(npc->direction, NPC::kRight);
  EXPECT_EQ(npc->end, glm::vec3(350.0f, 0.0f, 1.0f));
  EXPECT_EQ(npc->animations, (std::array<std::string, 3>{"npc3_front", "npc3_back", "npc3_side"}));

  room.Step(30);
  const float x = Where("npc3_350").x;
  EXPECT_GT(x, 0.0f);
  // The talk area walks along, below the feet.
  EXPECT_EQ(Where("npc3_350_Interaction"), glm::vec3(x, -74.0f, 1.0f));

  ASSERT_LT(StepUntilFacing(npc, NPC::kLeft), 3000);
  EXPECT_EQ(Where("npc3_350").x, 350.0f);
  EXPECT_EQ(FindObject("npc3_350")->GetComponent<RigidBody>()->position.x, 350.0f);
  EXPECT_TRUE(npc->goingBack);
  EXPECT_TRUE(Sprite("npc3_350")->flipX);
  ASSERT_LT(StepUntilFacing(npc, NPC::kRight), 3000);
  EXPECT_EQ(Where("npc3_350").x, 0.0f);
  EXPECT_FALSE(npc->goingBack);
  EXPECT_FALSE(Sprite("npc3_350")->flipX);
  EXPECT_EQ(Where("npc3_350").y, 0.0f);
}

TEST_F(WalkerRoom, AFrontFacingCharacterPatrolsDownAndUp) {
  Open(Character("npc_100", "npc_front", 0, 0));
  NPC* npc = Walker("npc_100");
  EXPECT_EQ(npc->direction, NPC::kDown);
  EXPECT_EQ(npc->end.y, -100.0f);
  EXPECT_EQ(npc->animations, (std::array<std::string, 3>{"npc_front", "npc_back", "npc_side"}));
  ASSERT_LT(StepUntilFacing(npc, NPC::kUp), 3000);
  EXPECT_EQ(Where("npc_100").y, -100.0f);
  EXPECT_EQ(Sprite("npc_100")->GetName(), "npc_back");
  ASSERT_LT(StepUntilFacing(npc, NPC::kDown), 3000);
  EXPECT_EQ(Where("npc_100").y, 0.0f);
}

TEST_F(WalkerRoom, APushedCharacterWalksBackOntoItsPathAtTheTurn) {
  Open(Character("npc3_350", "npc3_side", 0, 0));
  NPC* npc = Walker("npc3_350");
  while (Where("npc3_350").x < 300.0f) room.Step();
  NarrativeRoom::Place("npc3_350", Where("npc3_350").x, 20.0f);
  ASSERT_LT(StepUntilFacing(npc, NPC::kDown), 3000);
  EXPECT_EQ(npc->state, NPC::kRealigning);
  EXPECT_EQ(npc->savedDirection, NPC::kLeft);
  ASSERT_LT(StepUntilFacing(npc, NPC::kLeft), 3000);
  EXPECT_EQ(npc->state, NPC::kWalking);
  EXPECT_EQ(Where("npc3_350").y, 0.0f);
  EXPECT_TRUE(npc->goingBack);
  ASSERT_LT(StepUntilFacing(npc, NPC::kRight), 3000);
  EXPECT_EQ(Where("npc3_350").x, 0.0f);
}

struct FaceCase {
  float dx, dy;   // the hero's place relative to the character
  int facing;     // talk direction
  const char* animation;
  bool flip;
};

class FacingTheHero : public WalkerRoom, public ::testing::WithParamInterface<FaceCase> {};

TEST_P(FacingTheHero, ATalkedToCharacterStopsFacesTheHeroAndWalksOnAfterwards) {
  const FaceCase& c = GetParam();
  Open(Character("npc3_350", "npc3_side", 0, 0));
  NPC* npc = Walker("npc3_350");
  room.Step(40);
  const glm::vec3 at = Where("npc3_350");
  Talk("npc3_350", at.x + c.dx, at.y + c.dy);
  TextManager* text = NarrativeRoom::Text();
  ASSERT_TRUE(text->active);
  EXPECT_EQ(text->currentText, text->lineTable.at("npc3_350"));
  EXPECT_EQ(FindObject("Text_Sprite")->GetComponent<SpriteRenderer>()->GetName(), "ClassroomNPC");
  EXPECT_EQ(npc->state, NPC::kTalking);
  EXPECT_EQ(npc->talkDirection, c.facing);
  // The Transform shows the body as the step began, so it settles one step later.
  room.Step(2);
  const float heldX = Where("npc3_350").x;
  room.Step(20);
  EXPECT_EQ(Where("npc3_350").x, heldX) << "it stands still while the box is open";
  EXPECT_EQ(Sprite("npc3_350")->GetName(), c.animation);
  EXPECT_EQ(Sprite("npc3_350")->flipX, c.flip);
  EXPECT_FALSE(Sprite("npc3_350")->play);
  EXPECT_EQ(FindObject("npc3_350")->GetComponent<RigidBody>()->velocity, glm::vec2(0.0f));

  room.FinishTyping();
  room.ReleaseX();
  ASSERT_FALSE(text->active);
  room.Step();
  EXPECT_EQ(npc->state, NPC::kWalking);
  EXPECT_EQ(npc->direction, NPC::kRight) << "it walks on in its old direction";
  EXPECT_EQ(Sprite("npc3_350")->GetName(), "npc3_side");
  EXPECT_FALSE(Sprite("npc3_350")->flipX);
  EXPECT_TRUE(Sprite("npc3_350")->play);
  room.Step(10);
  EXPECT_GT(Where("npc3_350").x, heldX);
}

INSTANTIATE_TEST_SUITE_P(
    Places, FacingTheHero,
    ::testing::Values(FaceCase{0, 100, NPC::kUp, "npc3_back", false},
                      FaceCase{0, -100, NPC::kDown, "npc3_front", false},
                      FaceCase{-100, 5, NPC::kLeft, "npc3_side", true},
                      FaceCase{100, -5, NPC::kRight, "npc3_side", false},
                      // Too close to tell: the talk direction stays as it was (left).
                      FaceCase{20, 5, NPC::kLeft, "npc3_side", true}));

TEST_F(WalkerRoom, ACharacterAtDistanceZeroStandsStillButTurnsToTalk) {
  // The library's tables have no line for its characters: their areas carry one.
  Open(Character("npc_0", "npc_front", 0, 0, "Shh. People are reading."), "Library_3");
  NPC* npc = Walker("npc_0");
  room.Step(60);
  EXPECT_EQ(Where("npc_0"), glm::vec3(0.0f, 0.0f, 1.0f));
  EXPECT_FALSE(Sprite("npc_0")->play);
  EXPECT_EQ(Sprite("npc_0")->currentFrame, 0) << "the start cell of npc_front";
  Talk("npc_0", -100, 0);
  EXPECT_EQ(FindObject("Text_Sprite")->GetComponent<SpriteRenderer>()->GetName(), "LibNPC2");
  room.Step();
  EXPECT_EQ(Sprite("npc_0")->GetName(), "npc_side");
  room.FinishTyping();
  room.ReleaseX();
  room.Step(30);
  EXPECT_EQ(npc->state, NPC::kWalking);
  EXPECT_EQ(Sprite("npc_0")->GetName(), "npc_front") << "back to its own view";
  EXPECT_EQ(Where("npc_0"), glm::vec3(0.0f, 0.0f, 1.0f));
}

// The distance is cut from the name with a bounds check and without exceptions; a name
// without one does nothing, with one diagnostic at Start.
TEST_F(WalkerRoom, ACharacterWhoseNameHoldsNoDistanceDoesNothing) {
  std::vector<std::string> characters = Character("npcwalker", "npc_side", 0, 0);
  const std::vector<std::string> more = Character("npc_far", "npc_side", 0, 400);
  characters.insert(characters.end(), more.begin(), more.end());
  testing::internal::CaptureStdout();
  Open(characters);
  std::fflush(stdout);
  const std::string out = testing::internal::GetCapturedStdout();
  EXPECT_NE(out.find("NPC: level \"ClassRoom\": \"npcwalker\" has no patrol distance"),
            std::string::npos)
      << out;
  EXPECT_NE(out.find("NPC: level \"ClassRoom\": \"npc_far\" has no patrol distance"),
            std::string::npos);
  room.Step(60);
  EXPECT_EQ(Where("npcwalker"), glm::vec3(0.0f, 0.0f, 1.0f));
  EXPECT_EQ(Where("npc_far"), glm::vec3(0.0f, 400.0f, 1.0f));
  EXPECT_FALSE(Walker("npcwalker")->valid);
}

TEST_F(WalkerRoom, AnAnimationWithoutAnUnderscoreServesEveryView) {
  testing::internal::CaptureStdout();
  Open(Character("npc_50", "npcside", 0, 0));
  std::fflush(stdout);
  const std::string out = testing::internal::GetCapturedStdout();
  EXPECT_NE(
      out.find("NPC: level \"ClassRoom\": the animation \"npcside\" of \"npc_50\" has no \"_\""),
      std::string::npos)
      << out;
  NPC* npc = Walker("npc_50");
  EXPECT_EQ(npc->animations, (std::array<std::string, 3>{"npcside", "npcside", "npcside"}));
  ASSERT_LT(StepUntilFacing(npc, NPC::kLeft), 3000);
  EXPECT_EQ(Where("npc_50").x, 50.0f);
}

}  // namespace
