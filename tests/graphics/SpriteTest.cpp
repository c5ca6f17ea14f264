// Sprite reading, animation stepping and unknown animations.
#include <gtest/gtest.h>

#include "graphics/SpriteRenderer.h"
#include "objects/Transform.h"
#include "tests/graphics/GraphicsTestSupport.h"
#include "tests/support/TestRoom.h"

namespace {

// A sprite's texture rectangle as fractions of the sheet. The vertical axis runs upwards, so a
// whole picture is left 0, top 1, right 1, bottom 0, and a lower row has smaller top and bottom
// values.
struct Rect {
  float left, top, right, bottom;
};

// Copies the four values, so a test can compare the sprite with its earlier state after changing
// it.
Rect RectOf(const SpriteRenderer& s) { return {s.uvLeft, s.uvTop, s.uvRight, s.uvBottom}; }

void ExpectRect(const SpriteRenderer& s, Rect r) {
  EXPECT_FLOAT_EQ(s.uvLeft, r.left);
  EXPECT_FLOAT_EQ(s.uvTop, r.top);
  EXPECT_FLOAT_EQ(s.uvRight, r.right);
  EXPECT_FLOAT_EQ(s.uvBottom, r.bottom);
}

// The level's sprites serve the reading and dump tests. The stepping tests use a sprite built by
// hand, whose state they set and advance themselves.
class Sprite : public ::testing::Test {
 protected:
  void SetUp() override {
    // The picture, lists, archetype and level must all be in the tree before Start, which reads
    // them.
    AddSheet(tree_, "sheet.png", 4, 2, 2);
    // On the 4 x 2 grid "run" covers cells 2 to 5 and so crosses a row, "one" is the single cell
    // 3, and "ghost" names a sheet that the texture list lacks.
    tree_.SetTextureAnim(
        R"([{"name": "sheet", "path": "sheet.png", "rgba": false}])",
        R"([{"name": "run", "tex": "sheet", "framesX": 4, "framesY": 2, "start": 2, "numframes": 4},
                             {"name": "one", "tex": "sheet", "framesX": 4, "framesY": 2, "start": 3, "numframes": 1},
                             {"name": "ghost", "tex": "nothing", "framesX": 4, "framesY": 2, "start": 0, "numframes": 2}])");
    tree_.AddArchetype("lamp", R"({"Archetype": "Lamp", "Name": "Lamp",
        "SpriteRenderer": {"name": "sheet", "visible": true, "loop": true, "fps": 0.5,
                           "color": {"R": 10, "G": 20, "B": 30, "A": 40}}})");
    tree_.AddLevel(
        "Room",
        {
            R"({"Archetype": "Lamp", "Name": "Plain", "Components": ["Transform", "SpriteRenderer"]})",
            R"({"Archetype": "Lamp", "Name": "Faded", "Components": ["Transform", "SpriteRenderer"],
            "SpriteRenderer": {"name": "run", "IsAnimation": true, "color": {"A": 0}}})",
            R"({"Archetype": "None", "Name": "Bare", "Components": ["Transform", "SpriteRenderer"]})",
        });
    room_.Start("Room");
    object_ = std::make_unique<GameObject>("Hand");
    object_->AddComponent(new Transform());
    object_->GetComponent<Transform>()->scale = {10, 10, 1};
    sprite_ = new SpriteRenderer();
    object_->AddComponent(sprite_);
    sprite_->visible = true;
  }
  // Steps the sprite's animation n times by dt.
  void Step(int n, float dt) {
    // Goes straight to Animate. Tests that depend on visibility or on recorded draws call Draw
    // instead.
    for (int i = 0; i < n; ++i) sprite_->Animate(dt);
  }
  TestRoom room_;
  // Bound to room_, so it must stay declared after it. object_ comes later still and is destroyed
  // before the room.
  FixtureTree& tree_ = room_.Tree();
  std::unique_ptr<GameObject> object_;
  SpriteRenderer* sprite_ = nullptr;  // owned by object_
};

TEST_F(Sprite, ReadingMergesKeyByKeyAndColourWhole) {
  auto* plain = Object("Plain")->GetComponent<SpriteRenderer>();
  EXPECT_EQ(plain->name, "sheet");
  EXPECT_TRUE(plain->loop);
  EXPECT_EQ(plain->color, glm::vec4(10, 20, 30, 40));
  ExpectRect(*plain, {0, 1, 1, 0});
  auto* faded = Object("Faded")->GetComponent<SpriteRenderer>();
  EXPECT_EQ(faded->name, "run");
  EXPECT_TRUE(faded->isAnimation);
  EXPECT_TRUE(faded->visible);  // from the archetype
  // The archetype's "fps" of 0.5 arrives unchanged as the seconds per cell, not as a rate to
  // invert.
  EXPECT_FLOAT_EQ(faded->frameTime, 0.5f);
  EXPECT_EQ(faded->color, glm::vec4(0));  // "color" {"A": 0} replaces the whole colour
  EXPECT_EQ(faded->currentFrame, 2);      // SetTexture restarted the animation
  // Cell 2 of 4 x 2 is column 2, row 0: left 2/4 = 0.5, right 0.75, top 1, bottom 1 - 1/2 = 0.5.
  ExpectRect(*faded, {0.5f, 1, 0.75f, 0.5f});
  EXPECT_FALSE(faded->play);
  // Nothing anywhere: hidden and transparent.
  auto* bare = Object("Bare")->GetComponent<SpriteRenderer>();
  EXPECT_FALSE(bare->visible);
  EXPECT_EQ(bare->color, glm::vec4(0));
}

TEST_F(Sprite, AnimationCrossesARowAndLoops) {
  // framesX 4, start 2, numframes 4: cells 2, 3 in the top row, 4, 5 in the next.
  sprite_->SetTexture("run", true);
  sprite_->play = true;
  sprite_->loop = true;
  sprite_->frameTime = 0.0f;  // advances on every drawn frame
  // Column is cell % 4 and row is cell / 4. Cell 5 gives column 1, row 1, so left 0.25 and top
  // 0.5. The table begins at 3 because SetTexture already stands on cell 2, and after 5, the last
  // of four cells, it wraps to 2.
  const struct {
    int cell;
    Rect rect;
  } steps[] = {
      {3, {0.75f, 1, 1, 0.5f}},    {4, {0, 0.5f, 0.25f, 0}}, {5, {0.25f, 0.5f, 0.5f, 0}},
      {2, {0.5f, 1, 0.75f, 0.5f}}, {3, {0.75f, 1, 1, 0.5f}},
  };
  for (const auto& step : steps) {
    SCOPED_TRACE(step.cell);
    Step(1, 0.016f);
    EXPECT_EQ(sprite_->currentFrame, step.cell);
    ExpectRect(*sprite_, step.rect);
  }
}

TEST_F(Sprite, TimeBeyondTheFrameTimeIsDropped) {
  sprite_->SetTexture("run", true);
  sprite_->play = true;
  sprite_->frameTime = 0.05f;
  // 3 x 0.016 = 0.048 is still below 0.05, so the start cell stays.
  Step(3, 0.016f);
  EXPECT_EQ(sprite_->currentFrame, 2);
  Step(1, 0.016f);  // 0.064 > 0.05
  EXPECT_EQ(sprite_->currentFrame, 3);
  // The surplus of 0.014 is not carried over. Every advance therefore takes four steps of 0.016;
  // with a carry the next would need only three.
  EXPECT_EQ(sprite_->frameTimer, 0.0f);
  // The last cell is shown for one frame time too; without loop the animation stops there.
  Step(4 * 2, 0.016f);
  // Eight steps make two advances, from 3 to 5.
  EXPECT_EQ(sprite_->currentFrame, 5);
  EXPECT_TRUE(sprite_->play);
  Step(4, 0.016f);
  EXPECT_EQ(sprite_->currentFrame, 5);
  EXPECT_FALSE(sprite_->play);
  EXPECT_EQ(sprite_->frameTimer, 0.0f);
  // RestartAnimation alone does not start it again.
  sprite_->RestartAnimation();
  // Ten steps would be two advances if it were playing. The restart goes back to cell 2 but leaves
  // play false.
  Step(10, 0.016f);
  EXPECT_EQ(sprite_->currentFrame, 2);
}

TEST_F(Sprite, SingleCellAnimation) {
  for (bool loop : {true, false}) {
    SCOPED_TRACE(loop);
    // The second pass reuses the sprite, so the cell, play and loop are all set again.
    sprite_->SetTexture("one", true);
    sprite_->play = true;
    sprite_->loop = loop;
    sprite_->frameTime = 0.1f;
    Step(1, 0.06f);
    EXPECT_TRUE(sprite_->play);
    // 0.06 + 0.06 = 0.12 passes the frame time of 0.1, which triggers the one advance.
    Step(1, 0.06f);
    // Looping restarts on every advance (nothing visible changes); otherwise it stops.
    EXPECT_EQ(sprite_->play, loop);
    EXPECT_EQ(sprite_->currentFrame, 3);
    EXPECT_EQ(sprite_->frameTimer, 0.0f);
    ExpectRect(*sprite_, {0.75f, 1, 1, 0.5f});
  }
}

TEST_F(Sprite, HiddenSpritesFreezeAndGoOn) {
  sprite_->SetTexture("run", true);
  sprite_->play = true;
  sprite_->frameTime = 0.05f;
  sprite_->Draw(0.03f);
  sprite_->visible = false;
  sprite_->Draw(0.03f);
  sprite_->Draw(0.03f);
  EXPECT_EQ(sprite_->currentFrame, 2);
  // Had the two hidden draws counted, the timer would have reached 0.09 and the cell changed. It
  // resumes from 0.03, and the next draw makes 0.06 > 0.05.
  EXPECT_FLOAT_EQ(sprite_->frameTimer, 0.03f);
  sprite_->visible = true;
  sprite_->Draw(0.03f);
  EXPECT_EQ(sprite_->currentFrame, 3);
}

TEST_F(Sprite, SetTextureSetFrameAndNames) {
  sprite_->SetTexture("run", true);
  sprite_->SetFrame(5);
  EXPECT_EQ(sprite_->currentFrame, 5);
  ExpectRect(*sprite_, {0.25f, 0.5f, 0.5f, 0});
  // SetFrame does not range-check.
  sprite_->SetFrame(9);
  // Cell 9 is column 1, row 2, one row below the sheet: top 1 - 2 x 0.5 = 0, bottom -0.5.
  ExpectRect(*sprite_, {0.25f, 0, 0.5f, -0.5f});
  // An empty name changes only the name: a flat quad, the rest stays.
  sprite_->SetTexture("", false);
  EXPECT_TRUE(sprite_->isAnimation);
  EXPECT_EQ(sprite_->GetName(), "");
  sprite_->RestartAnimation();
  EXPECT_EQ(sprite_->currentFrame, 9);
  sprite_->SetTexture("sheet", false);
  EXPECT_FALSE(sprite_->isAnimation);
  // A still texture resets the rectangle to the whole picture, replacing that of cell 9.
  ExpectRect(*sprite_, {0, 1, 1, 0});
  EXPECT_FALSE(sprite_->play);
}

TEST_F(Sprite, UnknownAnimationDrawsNothingAndNeverAdvances) {
  NullDevice& device = Recorder();
  const Rect before = RectOf(*sprite_);
  // Capture starts before SetTexture so that a message from the first lookup is caught.
  testing::internal::CaptureStdout();
  sprite_->SetTexture("missing", true);
  sprite_->play = true;
  sprite_->loop = true;
  sprite_->SetFrame(3);
  for (int i = 0; i < 3; ++i) sprite_->Draw(1.0f);
  const std::string out = testing::internal::GetCapturedStdout();
  EXPECT_EQ(sprite_->currentFrame, 3);
  EXPECT_EQ(sprite_->frameTimer, 0.0f);
  // SetFrame stored the number 3, but without a grid there is no cell to compute, so the rectangle
  // is untouched.
  ExpectRect(*sprite_, before);
  EXPECT_TRUE(device.draws.empty());
  // One line for the name, however often it is looked up.
  EXPECT_NE(out.find("no animation \"missing\""), std::string::npos) << out;
  // First and last occurrence coincide only if the message was printed once.
  EXPECT_EQ(out.find("no animation"), out.rfind("no animation"));

  // An animation over a texture that never loaded still draws, with texture 0.
  sprite_->SetTexture("ghost", true);
  sprite_->Draw(0.0f);
  ASSERT_EQ(device.draws.size(), 1u);
  EXPECT_EQ(device.draws[0].texture, 0u);
}

TEST_F(Sprite, GridsBelowOneCellReadAsOne) {
  testing::internal::CaptureStdout();
  // A cell's width is 1 / framesX, so a count of 0 must be raised to 1 before the division.
  GRAPHICS->AddAnimation("flat", "sheet", 0, -3, 0, 1);
  const std::string out = testing::internal::GetCapturedStdout();
  const Animation* a = GRAPHICS->FindAnimation("flat");
  ASSERT_NE(a, nullptr);
  EXPECT_EQ(a->framesX, 1);
  EXPECT_EQ(a->framesY, 1);
  EXPECT_EQ(a->cellWidth, 1.0f);
  EXPECT_NE(out.find("\"framesX\" 0 read as 1"), std::string::npos) << out;
  EXPECT_NE(out.find("\"framesY\" -3 read as 1"), std::string::npos) << out;
  sprite_->SetTexture("flat", true);
  sprite_->play = true;
  Step(3, 0.016f);
  EXPECT_EQ(sprite_->currentFrame, 0);
}

TEST_F(Sprite, DumpFields) {
  Json::Value out;
  Object("Faded")->GetComponent<SpriteRenderer>()->Dump(out);
  // Presence is checked first because jsoncpp reads a missing key as 0, which would satisfy the
  // alpha check below.
  for (const char* key :
       {"name", "isAnimation", "visible", "play", "loop", "flipX", "currentFrame", "color", "ui"})
    EXPECT_TRUE(out.isMember(key)) << key;
  EXPECT_EQ(out["currentFrame"].asInt(), 2);
  EXPECT_EQ(out["color"]["A"].asFloat(), 0.0f);
}

}  // namespace
