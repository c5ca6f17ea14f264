// The texture, animation and font list, shader sources, the required Transforms and the
// headless start-up, through in-process games and the game binary.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "graphics/SpriteRenderer.h"
#include "tests/graphics/GraphicsTestSupport.h"
#include "tests/support/Dump.h"
#include "tests/support/Files.h"
#include "tests/support/GameProcess.h"
#include "tests/support/TestRoom.h"

namespace {

TEST(Resources, ListsLoadInOrderWithTheirMessages) {
  TestRoom room;
  FixtureTree& tree = room.Tree();
  AddSheet(tree, "a.png", 1, 1, 3);  // RGB, 3 pixels wide: rows of 9 bytes
  AddSheet(tree, "b.png", 2, 1, 2);
  tree.SetTextureAnim(
      R"([{"name": "dup", "path": "a.png", "rgba": false},
                          {"name": "gone", "path": "missing.png", "rgba": true},
                          {"name": "dup", "path": "b.png", "rgba": false}])",
      R"([{"name": "orphan", "tex": "nowhere", "framesX": 2, "framesY": 1, "start": 1, "numframes": 1}])",
      "[" + FixtureTree::DialogueFontEntry("dialogue") +
          R"(, {"name": "broken", "path": "nothing.ttf"}])");
  tree.AddLevel("Room", {});
  testing::internal::CaptureStdout();
  room.Start("Room");
  const std::string out = testing::internal::GetCapturedStdout();
  const std::string expected =
      "Freetype loaded\n"
      "ERROR::FREETYPE: Failed to load font\n"
      "[dup] Loaded from : data/textures/a.png\n"
      "Failed to load texture: data/textures/missing.png\nUnable to open file\n"
      "[dup] Loaded from : data/textures/b.png\n";
  EXPECT_NE(out.find(expected), std::string::npos) << out;
  // The later entry of a name wins; a failed one leaves no entry.
  EXPECT_EQ(GRAPHICS->textureTable.size(), 1u);
  EXPECT_EQ(GRAPHICS->TextureName("gone"), 0u);
  const uint32_t later = GRAPHICS->TextureName("dup");
  EXPECT_NE(later, 0u);
  // An animation whose sheet never loaded is still a record.
  const Animation* orphan = GRAPHICS->FindAnimation("orphan");
  ASSERT_NE(orphan, nullptr);
  EXPECT_EQ(orphan->texture, "nowhere");
  EXPECT_FLOAT_EQ(orphan->cellWidth, 0.5f);
  // Glyphs of codes 0 to 127 (the dialogue font has them all); none for the failed font.
  EXPECT_EQ(GRAPHICS->fontTable["dialogue"].size(), 128u);
  EXPECT_TRUE(GRAPHICS->fontTable["broken"].empty());
  EXPECT_EQ(GRAPHICS->fontPixelSize, 100);
  // Fonts come first and leave the unpack alignment at 1 for the RGB uploads.
  EXPECT_EQ(GRAPHICS->Recorder()->unpackAlignment, 1);
  EXPECT_EQ(GRAPHICS->FindGlyph("dialogue", 200), nullptr);
  EXPECT_EQ(GRAPHICS->CharWidth("dialogue", 200, 1.0f), 0.0f);
}

TEST(Resources, MissingOrBadListIsFatalAndNamesTheFile) {
  FixtureTree tree;
  tree.AddLevel("SplashScreen", {});
  tree.Remove("data/TextureAnim.json");
  GameResult missing = GameProcess::Run({"--root", tree.Root(), "--headless", "--frames", "1"});
  EXPECT_EQ(missing.status, 1);
  EXPECT_NE(missing.err.find("Graphics"), std::string::npos) << missing.err;
  EXPECT_NE(missing.err.find("data/TextureAnim.json"), std::string::npos) << missing.err;

  tree.Write("data/TextureAnim.json", "{\"textures\": [");
  GameResult bad = GameProcess::Run({"--root", tree.Root(), "--headless", "--frames", "1"});
  EXPECT_EQ(bad.status, 1);
  EXPECT_NE(bad.err.find("data/TextureAnim.json"), std::string::npos) << bad.err;
  EXPECT_NE(bad.err.find("Line 1"), std::string::npos) << bad.err;  // the parser's message
}

TEST(Resources, ShaderSourcesReadLineByLine) {
  FixtureTree tree;
  tree.Write("s.v", "line one\nline two");
  bool ok = false;
  EXPECT_EQ(Graphics::ReadShaderSource(tree.Path("s.v"), ok), "line one\nline two\n");
  EXPECT_TRUE(ok);
  // A missing file ends the read at once.
  EXPECT_EQ(Graphics::ReadShaderSource(tree.Path("none.v"), ok), "");
  EXPECT_FALSE(ok);
  // So does a directory.
  Graphics::ReadShaderSource(tree.Root(), ok);
}

struct MissingTransformCase {
  const char* what;
  std::string entry;
};

TEST(Resources, DrawablesAndCameraNeedATransform) {
  const MissingTransformCase cases[] = {
      {"sprite",
       R"({"Name": "Lamp", "Components": ["SpriteRenderer"], "SpriteRenderer": {"visible": true}})"},
      {"text",
       R"({"Name": "Lamp", "Components": ["TextRenderer"], "TextRenderer": {"string": "x"}})"},
      {"emitter",
       R"({"Name": "Lamp", "Components": ["BoxEmitter"], "BoxEmitter": {"rate": 100, "maxparticles": 2}})"},
      {"camera", R"({"Name": "Camera", "Components": []})"},
  };
  for (const MissingTransformCase& c : cases) {
    SCOPED_TRACE(c.what);
    FixtureTree tree;
    tree.AddLevel("SplashScreen", {c.entry});
    GameResult r = GameProcess::Run({"--root", tree.Root(), "--headless", "--frames", "3"});
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.err.find("GetComponent(tmp.ID) != nullptr"), std::string::npos) << r.err;
    EXPECT_NE(r.err.find("has no Transform"), std::string::npos) << r.err;
    // Objects being loaded are named by their file, later ones by their name.
    EXPECT_TRUE(r.err.find("SplashScreen.json") != std::string::npos ||
                r.err.find(c.what == std::string("camera") ? "\"Camera\"" : "\"Lamp\"") !=
                    std::string::npos)
        << r.err;
  }
}

// Headless runs need no shader files and read no GPU state, yet animate, lay out text
// and simulate particles; the dump carries the drawables' fields.
TEST(Resources, HeadlessRunWithoutShadersDumpsDrawables) {
  FixtureTree tree;
  std::filesystem::remove_all(tree.Path("Shaders"));
  AddSheet(tree, "sheet.png", 4, 2, 2);
  tree.SetTextureAnim(
      R"([{"name": "sheet", "path": "sheet.png", "rgba": false}])",
      R"([{"name": "run", "tex": "sheet", "framesX": 4, "framesY": 2, "start": 0, "numframes": 8}])",
      "[" + FixtureTree::DialogueFontEntry("dialogue") + "]");
  tree.AddLevel(
      "SplashScreen",
      {
          Entry("Runner", R"("Transform", "SpriteRenderer")", 0, 0, 0, 10, 10,
                SpriteBlock("run", R"("play": true, "loop": true, "fps": 0)", true)),
          Entry(
              "Label", R"("Transform", "TextRenderer")", 0, 0, 0, 300, 50,
              R"("TextRenderer": {"string": "Hi there", "font": "dialogue", "size": 20, "lineHeight": 1, "visible": true})"),
          Entry(
              "Sparks", R"("Transform", "SphereEmitter")", 0, 0, 0, 1, 1,
              R"("SphereEmitter": {"rate": 100, "maxparticles": 5, "lifetime_min": 9, "lifetime_max": 9, "radius": 4})"),
      },
      R"({"R": 255, "G": 0, "B": 0, "A": 255})");
  GameResult r = GameProcess::Run(
      {"--root", tree.Root(), "--headless", "--frames", "12", "--dump", tree.Path("dump.json")});
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(r.out.find("GLSL"), std::string::npos);
  const Json::Value dump = dump::Read(tree.Path("dump.json"));
  EXPECT_EQ(dump["systems"]["graphics"]["clearColor"][0].asFloat(), 255.0f);
  EXPECT_EQ(dump["systems"]["graphics"]["worldList"].asInt(), 3);
  const Json::Value& objects = dump["objects"];
  ASSERT_EQ(objects.size(), 3u);
  const Json::Value& sprite = objects[0]["components"][1];
  EXPECT_EQ(sprite["type"].asString(), "SpriteRenderer");
  EXPECT_EQ(sprite["currentFrame"].asInt(), 4);  // 12 frames of frameTime 0 over 8 cells
  const Json::Value& text = objects[1]["components"][1];
  EXPECT_EQ(text["lines"][0]["text"].asString(), "Hi there");
  EXPECT_GT(text["lines"][0]["x"].asFloat(), -150.0f - 1e-3f);
  const Json::Value& sparks = objects[2]["components"][1];
  EXPECT_EQ(sparks["type"].asString(), "SphereEmitter");
  EXPECT_EQ(sparks["aliveCount"].asInt(), 5);
  EXPECT_EQ(sparks["rate"].asFloat(), 100.0f);
}

}  // namespace
