// The two draw lists, the draw order, the two projections, texture rectangles and the
// frame itself, checked on the recording null device of a headless start-up.
#include <gtest/gtest.h>

#include "graphics/Emitter.h"
#include "graphics/SpriteRenderer.h"
#include "graphics/TextRenderer.h"
#include "objects/Transform.h"
#include "tests/graphics/GraphicsTestSupport.h"
#include "tests/support/TestRoom.h"

namespace {

const std::string kWhite = R"("color": {"R": 255, "G": 255, "B": 255, "A": 255})";

class DrawList : public ::testing::Test {
 protected:
  // The files must be in the tree before the room starts, because starting loads them. "walk" cuts
  // the same image into 4 x 2 cells and begins at cell 5. Tests that need further archetypes or
  // levels add them to tree_ before calling this.
  void Start(const std::vector<std::string>& entries, const std::string& bg = "") {
    AddSheet(tree_, "sheet.png", 4, 2, 2);
    tree_.SetTextureAnim(R"([{"name": "sheet", "path": "sheet.png", "rgba": false}])",
                         R"([{"name": "walk", "tex": "sheet", "framesX": 4, "framesY": 2,
                              "start": 5, "numframes": 2}])");
    tree_.AddLevel("Room", entries, bg);
    room_.Start("Room");
  }
  TestRoom room_;
  // Refers into room_, so it has to stay declared after it: members are initialised in the order
  // of their declaration.
  FixtureTree& tree_ = room_.Tree();
};

TEST_F(DrawList, EqualDepthKeepsInsertionOrderAcrossSorts) {
  Start({Entry("A", R"("Transform", "SpriteRenderer")", 0, 0, 1, 10, 10, SpriteBlock("sheet")),
         Entry("B", R"("Transform", "SpriteRenderer")", 0, 0, 0, 10, 10, SpriteBlock("sheet")),
         Entry("C", R"("Transform", "SpriteRenderer")", 0, 0, 1, 10, 10, SpriteBlock("sheet")),
         Entry("D", R"("Transform", "SpriteRenderer")", 0, 0, 1, 10, 10, SpriteBlock("sheet"))});
  // B has depth 0 and goes first; A, C and D share depth 1 and keep the order of the level's
  // entries.
  const std::vector<std::string> expected = {"B", "A", "C", "D"};
  EXPECT_EQ(Owners(GRAPHICS->worldList), expected);
  // Sorting a sorted list must change nothing; a sort that is not stable could swap A, C and D on
  // any of these passes.
  for (int i = 0; i < 5; ++i) GRAPHICS->SortDrawLists();
  EXPECT_EQ(Owners(GRAPHICS->worldList), expected);
  // A z change shows only at the next sort.
  Object("D")->GetComponent<Transform>()->position.z = -1.0f;
  EXPECT_EQ(Owners(GRAPHICS->worldList), expected);
  GRAPHICS->SortDrawLists();
  // D is now at -1, in front of B at 0; A and C still tie at 1 and stay as they were.
  EXPECT_EQ(Owners(GRAPHICS->worldList), (std::vector<std::string>{"D", "B", "A", "C"}));

  // Frames draw in list order.
  NullDevice& device = Recorder();
  room_.Frames(1);
  ASSERT_EQ(device.draws.size(), 4u);
  // The first draw belongs to D, whose depth of -1 must not get into the view matrix.
  EXPECT_EQ(device.draws[0].view, glm::translate(glm::mat4(1.0f), {0, 0, 0}));
}

TEST_F(DrawList, TextAboveParticlesAboveSpritesAtEqualDepth) {
  // Keys: text 0 + 0.02, sprite 0.015, emitter 0 + 0.01; listed in the wrong order.
  Start({Entry("Text", R"("Transform", "TextRenderer")", 0, 0, 0, 100, 100,
               R"("TextRenderer": {"string": "hi", "visible": true})"),
         Entry("Sprite", R"("Transform", "SpriteRenderer")", 0, 0, 0.015f, 10, 10,
               SpriteBlock("sheet")),
         Entry("Emitter", R"("Transform", "ConeEmitter")", 0, 0, 0, 1, 1,
               R"("ConeEmitter": {"rate": 0})")});
  // The emitter's own Serialize does not sort: the list is sorted by the next drawable.
  GRAPHICS->SortDrawLists();
  // Sorted by bare z, Text and Emitter would tie at 0 and both come before Sprite, giving Text,
  // Emitter, Sprite. The offsets turn that round: 0.01, 0.015, 0.02.
  EXPECT_EQ(Owners(GRAPHICS->worldList), (std::vector<std::string>{"Emitter", "Sprite", "Text"}));
}

TEST_F(DrawList, UiFlagOnTheEntryOnlyAndListMoves) {
  // The archetype supplies both the sprite block and a UI flag. Only the second entry repeats the
  // flag itself, so the two objects differ in nothing else that could choose their list.
  tree_.AddArchetype("hud", R"({"Archetype": "Hud", "Name": "Hud", "UI": true,
      "SpriteRenderer": {"name": "sheet", "visible": true}})");
  Start(
      {R"({"Archetype": "Hud", "Name": "FromArchetype", "Components": ["Transform", "SpriteRenderer"]})",
       R"({"Archetype": "Hud", "Name": "Ui", "UI": true, "Components": ["Transform", "SpriteRenderer"]})"});
  EXPECT_EQ(Owners(GRAPHICS->worldList), (std::vector<std::string>{"FromArchetype"}));
  EXPECT_EQ(Owners(GRAPHICS->uiList), (std::vector<std::string>{"Ui"}));
  auto* sprite = Object("Ui")->GetComponent<SpriteRenderer>();
  // The flag has to change before the call, since MoveToDrawList takes the sprite to the list the
  // flag now names.
  sprite->ui = false;
  sprite->MoveToDrawList();
  EXPECT_EQ(Owners(GRAPHICS->worldList), (std::vector<std::string>{"FromArchetype", "Ui"}));
  EXPECT_TRUE(GRAPHICS->uiList.empty());
  // Not in the source list: nothing moves.
  sprite->MoveToDrawList();
  // The sprite already left the UI list, so a second call must not add it to the world list twice.
  EXPECT_EQ(GRAPHICS->worldList.size(), 2u);
  // A reset empties both lists before the objects go.
  GRAPHICS->Clear();
  EXPECT_TRUE(GRAPHICS->worldList.empty());
}

TEST_F(DrawList, CameraAndScreenProjections) {
  Start(
      {Entry("Camera", R"("Transform")", 100, -50, 0, 1920, 1080),
       Entry("World", R"("Transform", "SpriteRenderer")", 0, 0, 0, 10, 10, SpriteBlock("sheet")),
       R"({"Archetype": "None", "Name": "Hud", "UI": true, "Components": ["Transform", "SpriteRenderer"],
             "Transform": {"scale": {"x": 1280, "y": 720}}, )" +
           SpriteBlock("sheet") + "}"});
  NullDevice& device = Recorder();
  room_.Frames(1);
  // The camera object has no renderer, which leaves two draws: the world sprite first, then the UI
  // sprite.
  ASSERT_EQ(device.draws.size(), 2u);
  // File y 50 down is world y 50 up: the camera centre is (100, 50).
  EXPECT_EQ(device.draws[0].ortho, Ortho(100 - 960, 100 + 960, 50 - 540, 50 + 540));
  // No "Canvas": the configured 1280 x 720 window, whatever the camera does.
  EXPECT_EQ(device.draws[1].ortho, Ortho(-640, 640, -360, 360));
  // Only the x centre moves: the world now spans -460 to 1460 across, while its vertical range and
  // the whole UI projection stay the same.
  Object("Camera")->GetComponent<Transform>()->position.x = 500;
  room_.Frames(1);
  // The device's list holds the draws of the latest frame only, so index 0 is again the world
  // sprite and not a leftover of the frame before.
  EXPECT_EQ(device.draws[0].ortho, Ortho(500 - 960, 500 + 960, 50 - 540, 50 + 540));
  EXPECT_EQ(device.draws[1].ortho, Ortho(-640, 640, -360, 360));
}

TEST_F(DrawList, CanvasScaleSetsTheScreenProjection) {
  Start(
      {Entry("Canvas", R"("Transform")", 300, 300, 0, 800, 600),
       R"({"Archetype": "None", "Name": "Hud", "UI": true, "Components": ["Transform", "SpriteRenderer"], )" +
           SpriteBlock("sheet") + "}"});
  NullDevice& device = Recorder();
  room_.Frames(1);
  ASSERT_EQ(device.draws.size(), 1u);
  // Only the scale of "Canvas" counts: 800 x 600 gives half sizes of 400 and 300, and its position
  // of (300, 300) does not shift the centre.
  EXPECT_EQ(device.draws[0].ortho, Ortho(-400, 400, -300, 300));
}

TEST_F(DrawList, ZeroSizedProjectionKeepsTheLastOneWithOneDiagnostic) {
  Start(
      {Entry("Camera", R"("Transform")", 0, 0, 0, 200, 100),
       Entry("World", R"("Transform", "SpriteRenderer")", 0, 0, 0, 10, 10, SpriteBlock("sheet"))});
  NullDevice& device = Recorder();
  room_.Frames(1);
  const glm::mat4 good = Ortho(-100, 100, -50, 50);
  EXPECT_EQ(device.draws[0].ortho, good);
  // An orthographic matrix divides by width and height, so a scale of 0 has no usable projection
  // and the last good one must stay in force.
  Object("Camera")->GetComponent<Transform>()->scale = {0, 0, 0};
  testing::internal::CaptureStdout();
  // Three frames meet the same zero size, which gives the message the chance to repeat.
  room_.Frames(3);
  const std::string out = testing::internal::GetCapturedStdout();
  EXPECT_EQ(device.draws[0].ortho, good);
  // The first and the last match lie at the same place when the message appears once. They are
  // also equal when it is missing altogether, so the next check is needed to show that it was
  // printed.
  EXPECT_EQ(out.find("projection has zero width or height"), out.rfind("projection has zero"));
  EXPECT_NE(out.find("\"Camera\" projection has zero width or height"), std::string::npos) << out;
}

TEST_F(DrawList, TextureRectanglesWithAndWithoutFlip) {
  Start(
      {Entry("Still", R"("Transform", "SpriteRenderer")", 0, 0, 0, 10, 10, SpriteBlock("sheet")),
       Entry("Flipped", R"("Transform", "SpriteRenderer")", 0, 0, 0, 10, 10,
             SpriteBlock("sheet", R"("flip_X": true)")),
       Entry("Cell", R"("Transform", "SpriteRenderer")", 0, 0, 0, 10, 10,
             SpriteBlock("walk", "", true)),
       Entry(
           "Flat", R"("Transform", "SpriteRenderer")", 0, 0, 0, 10, 10,
           R"("SpriteRenderer": {"visible": true, "color": {"R": 10, "G": 20, "B": 30, "A": 40}})")});
  NullDevice& device = Recorder();
  room_.Frames(1);
  ASSERT_EQ(device.draws.size(), 4u);
  const uint32_t sheet = GRAPHICS->TextureName("sheet");
  // In OpenGL 0 names no texture, so the comparisons below mean something only if this one holds.
  EXPECT_NE(sheet, 0u);
  struct Case {
    glm::vec2 beginUV, endUV;
  };
  // beginUV is the right and top edge, endUV the left and bottom one. Mirroring swaps the u values
  // alone. For cell 5, 5 % 4 = 1 gives u from 0.25 to 0.5, and 5 / 4 = 1 gives the second row, v
  // from 0 to 0.5.
  const Case cases[] = {
      {{1, 1}, {0, 0}},            // whole image, upright
      {{0, 1}, {1, 0}},            // mirrored left to right
      {{0.5f, 0.5f}, {0.25f, 0}},  // cell 5 of 4 x 2: column 1 of the bottom row
  };
  // All entries have depth 0, so the draws come in entry order and one index serves both arrays.
  for (int i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(device.draws[i].program, GRAPHICS->programSet->animProgram);
    EXPECT_EQ(device.draws[i].texture, sheet);
    EXPECT_EQ(device.draws[i].beginUV, cases[i].beginUV);
    EXPECT_EQ(device.draws[i].endUV, cases[i].endUV);
    EXPECT_EQ(device.draws[i].color, glm::vec4(255));
  }
  // An empty name draws a flat quad with the colour program, colour on the 0..255 scale.
  EXPECT_EQ(device.draws[3].program, GRAPHICS->programSet->colorProgram);
  EXPECT_EQ(device.draws[3].color, glm::vec4(10, 20, 30, 40));
  // After each quad the anim program is bound again.
  EXPECT_EQ(device.BoundProgram(), 0u);
}

TEST_F(DrawList, SpriteMatricesFromTheTransform) {
  Start({R"({"Archetype": "None", "Name": "S", "Components": ["Transform", "SpriteRenderer"],
             "Transform": {"position": {"x": 3, "y": -4, "z": 7}, "rotation": 90,
                           "scale": {"x": 20, "y": 10, "z": 1}}, )" +
         SpriteBlock("sheet") + "}"});
  NullDevice& device = Recorder();
  room_.Frames(1);
  ASSERT_EQ(device.draws.size(), 1u);
  // z orders drawing but does not place: the view is (x, y, 0).
  EXPECT_EQ(device.draws[0].view, glm::translate(glm::mat4(1.0f), {3, 4, 0}));
  // The quad is scaled to 20 x 10 first and then turned by 90 degrees, so it ends up 10 wide and
  // 20 high. The comparison is exact: the factor from degrees to radians and the order of the
  // operations must match the renderer's.
  const glm::mat4 model =
      glm::scale(glm::rotate(glm::mat4(1.0f), 90 * 0.017453292f, {0, 0, 1}), {20, 10, 1});
  EXPECT_EQ(device.draws[0].model, model);
}

TEST_F(DrawList, BackgroundColourFromTheLevelAndInactiveWindow) {
  Start({Entry("S", R"("Transform", "SpriteRenderer")", 0, 0, 0, 10, 10,
               SpriteBlock("walk", R"("play": true, "loop": true, "fps": 10)", true))},
        R"({"R": 255, "G": 0, "B": 0, "A": 255})");
  NullDevice& device = Recorder();
  room_.Frames(1);
  // The level gives its colour as 0 to 255 but the clear takes 0 to 1, so red 255 becomes 1.
  // Sprite colours, by contrast, reach the device unscaled.
  EXPECT_EQ(device.lastClear, glm::vec4(1, 0, 0, 1));
  EXPECT_EQ(device.viewportWidth, 1280);
  EXPECT_EQ(device.viewportHeight, 720);
  // Both values are taken after an active frame, so later differences come only from the frames
  // that follow.
  const int presented = device.presented;
  auto* sprite = Object("S")->GetComponent<SpriteRenderer>();
  const float timer = sprite->frameTimer;
  ENGINE->windowActive = false;
  room_.Frames(3);
  // In the background: no clear, no draw, no swap, no animation.
  EXPECT_EQ(device.presented, presented);
  EXPECT_EQ(sprite->frameTimer, timer);
  ENGINE->windowActive = true;
  room_.Frames(1);
  EXPECT_EQ(device.presented, presented + 1);
  EXPECT_GT(sprite->frameTimer, timer);
}

TEST_F(DrawList, SuspendedLevelsAreSkipped) {
  // The second level must exist in the tree before the switch, which loads it while the room is
  // running.
  tree_.AddLevel("Other", {Entry("T", R"("Transform", "SpriteRenderer")", 0, 0, 0, 10, 10,
                                 SpriteBlock("sheet"))});
  Start({Entry("S", R"("Transform", "SpriteRenderer")", 0, 0, 0, 10, 10, SpriteBlock("sheet"))},
        R"({"R": 1, "G": 2, "B": 3, "A": 4})");
  NullDevice& device = Recorder();
  RequestLevel("Other");
  // A request is carried out within a frame. The second frame then runs with "Other" as the
  // current level, and the draws checked below are from that frame.
  room_.Frames(1);
  room_.Frames(1);
  // Both sprites stay listed; only the current level's is drawn. "Other" has no "BG":
  // the switch clears to 0, 0, 0, 0.
  EXPECT_EQ(GRAPHICS->worldList.size(), 2u);
  EXPECT_EQ(device.draws.size(), 1u);
  // If the first level's background had been kept, this would be 1/255, 2/255, 3/255, 4/255.
  EXPECT_EQ(device.lastClear, glm::vec4(0));
}

}  // namespace
