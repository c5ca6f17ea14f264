// The drawing in a real window (Xvfb with Mesa's software renderer): tiny scenes drawn by
// the game binary and read back with --screenshot, compared with golden images beside
// this file and checked at chosen pixels. Tolerance: 3 per channel (0..255) everywhere;
// software rasterisers agree to the bit, the slack is for filtering round-off. On a
// mismatch the actual and expected images go to tmp/golden/ in the repository, with the
// first differing pixel in the failure. OSTRELS_UPDATE_GOLDENS=1 rewrites the goldens.
#include <gtest/gtest.h>
#include <json/reader.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "graphics/PngFile.h"
#include "tests/support/Dump.h"
#include "tests/support/Files.h"
#include "tests/support/FixtureTree.h"
#include "tests/support/GameProcess.h"
#include "tests/support/Golden.h"
#include "tests/support/LevelEntry.h"

namespace {

constexpr int kTolerance = 3;

struct Image {
  int width = 0;
  int height = 0;
  std::vector<unsigned char> rgba;
  const unsigned char* At(int x, int y) const {
    return &rgba[(static_cast<size_t>(y) * width + x) * 4];
  }
};

Image Load(const std::string& path) {
  Image image;
  std::string error;
  if (!PngFile::Read(path, image.width, image.height, image.rgba, error)) ADD_FAILURE() << error;
  return image;
}

// rgb within tolerance of pixel (x, y), rows counted from the top.
void ExpectPixel(const Image& image, int x, int y, int r, int g, int b,
                 int tolerance = kTolerance) {
  ASSERT_LT(x, image.width);
  ASSERT_LT(y, image.height);
  const unsigned char* p = image.At(x, y);
  EXPECT_NEAR(p[0], r, tolerance) << "pixel (" << x << ", " << y << ")";
  EXPECT_NEAR(p[1], g, tolerance) << "pixel (" << x << ", " << y << ")";
  EXPECT_NEAR(p[2], b, tolerance) << "pixel (" << x << ", " << y << ")";
}

void ExpectGolden(const Image& actual, const std::string& name) {
  Golden::Expect(actual.width, actual.height, actual.rgba, name + ".png", {kTolerance, 0.0});
}

// An RGBA image of width x height in four quadrants: red, green (top), blue, white.
std::vector<unsigned char> Quadrants(int size) {
  std::vector<unsigned char> px(static_cast<size_t>(size) * size * 4);
  for (int y = 0; y < size; ++y)
    for (int x = 0; x < size; ++x) {
      const bool right = x >= size / 2;
      const bool bottom = y >= size / 2;
      unsigned char* p = &px[(static_cast<size_t>(y) * size + x) * 4];
      p[0] = (!right && !bottom) || (right && bottom) ? 255 : 0;
      p[1] = (right && !bottom) || (right && bottom) ? 255 : 0;
      p[2] = bottom ? 255 : 0;
      p[3] = 255;
    }
  return px;
}

// A 4 x 2 sheet of 8-pixel cells; cell i is (i & 1, i & 2, i & 4) at full strength.
std::vector<unsigned char> Sheet() {
  std::vector<unsigned char> px(32 * 16 * 3);
  for (int y = 0; y < 16; ++y)
    for (int x = 0; x < 32; ++x) {
      const int i = (y / 8) * 4 + x / 8;
      unsigned char* p = &px[(static_cast<size_t>(y) * 32 + x) * 3];
      p[0] = (i & 1) ? 255 : 0;
      p[1] = (i & 2) ? 255 : 0;
      p[2] = (i & 4) ? 255 : 0;
    }
  return px;
}

std::string Sprite(const std::string& name, float x, float y, float z, float sx, float sy,
                   const std::string& block, bool ui = false) {
  return entry::Object("", name, entry::List({"Transform", "SpriteRenderer"}),
                       entry::Members({ui ? R"("UI": true)" : "", entry::Transform(x, y, z, sx, sy),
                                       entry::Member("SpriteRenderer", "{\"visible\": true, " + block + "}")}));
}

std::string Camera(float w, float h) {
  std::ostringstream out;
  out << R"({"Name": "Camera", "Components": ["Transform"], "Transform": {"scale": {"x": )" << w
      << R"(, "y": )" << h << "}}}";
  return out.str();
}

const char* kOpaque = R"("color": {"R": 255, "G": 255, "B": 255, "A": 255})";

class GraphicsWindow : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no display";
    tree_.AddTexture("quad.png", 8, 8, 4, Quadrants(8));
    tree_.AddTexture("sheet.png", 32, 16, 3, Sheet());
    tree_.SetTextureAnim(
        R"([{"name": "quad", "path": "quad.png", "rgba": true},
                             {"name": "sheet", "path": "sheet.png", "rgba": false}])",
        R"([{"name": "cell2", "tex": "sheet", "framesX": 4, "framesY": 2, "start": 2, "numframes": 1},
                             {"name": "cell5", "tex": "sheet", "framesX": 4, "framesY": 2, "start": 5, "numframes": 1},
                             {"name": "cycle", "tex": "sheet", "framesX": 4, "framesY": 2, "start": 0, "numframes": 8}])",
        "[" + FixtureTree::DialogueFontEntry("dialogue") + "]");
  }
  void Window(int width, int height) {
    tree_.Write("data/config.ini", "[Setting]\nwindowsX=" + std::to_string(width) +
                                       "\nwindowsY=" + std::to_string(height) +
                                       "\nfullscreen=0\nLevel_dir=data/\nvsync=1\n");
  }
  // Runs the splash level for frames frames in a window and returns the last frame.
  Image Shoot(const std::vector<std::string>& entries, const std::string& bg, int frames = 2,
              GameResult* result = nullptr) {
    tree_.AddLevel("SplashScreen", entries, bg);
    const std::string shot = tree_.Path("shot.png");
    std::filesystem::remove(shot);
    GameResult r = GameProcess::Run({"--root", tree_.Root(), "--frames", std::to_string(frames),
                                     "--frame-ms", "16", "--screenshot", shot},
                                    "", {"ALSOFT_DRIVERS=null"});
    EXPECT_EQ(r.status, 0) << r.out << r.err;
    if (result) *result = r;
    return Load(shot);
  }
  FixtureTree tree_;
};

TEST_F(GraphicsWindow, SpritePlainFlippedAndBackFacing) {
  Window(96, 32);
  // One world unit per pixel. Left: as the file is; middle: flip_X; right: a negative x
  // scale turns the quad's back to the viewer, so it is culled.
  const Image shot =
      Shoot({Camera(96, 32),
             Sprite("Plain", -32, 0, 0, 24, 24, R"("name": "quad", )" + std::string(kOpaque)),
             Sprite("Flipped", 0, 0, 0, 24, 24,
                    R"("name": "quad", "flip_X": true, )" + std::string(kOpaque)),
             Sprite("Away", 32, 0, 0, -24, 24, R"("name": "quad", )" + std::string(kOpaque))},
            R"({"R": 0, "G": 0, "B": 0, "A": 255})");
  ASSERT_EQ(shot.width, 96);
  // Quadrant centres of the plain sprite (screen x 4..28, y 4..28): red, green / blue, white.
  ExpectPixel(shot, 10, 10, 255, 0, 0);
  ExpectPixel(shot, 22, 10, 0, 255, 0);
  ExpectPixel(shot, 10, 22, 0, 0, 255);
  ExpectPixel(shot, 22, 22, 255, 255, 255);
  // Mirrored left to right.
  ExpectPixel(shot, 42, 10, 0, 255, 0);
  ExpectPixel(shot, 54, 10, 255, 0, 0);
  ExpectPixel(shot, 42, 22, 255, 255, 255);
  ExpectPixel(shot, 74, 16, 0, 0, 0);
  ExpectGolden(shot, "sprite_flip");
}

TEST_F(GraphicsWindow, SheetCellsCountFromTheTopLeft) {
  Window(64, 32);
  const Image shot =
      Shoot({Camera(64, 32),
             Sprite("Two", -16, 0, 0, 24, 24,
                    R"("name": "cell2", "IsAnimation": true, )" + std::string(kOpaque)),
             Sprite("Five", 16, 0, 0, 24, 24,
                    R"("name": "cell5", "IsAnimation": true, )" + std::string(kOpaque))},
            R"({"R": 0, "G": 0, "B": 0, "A": 255})");
  ExpectPixel(shot, 16, 16, 0, 255, 0);    // cell 2: top row, third
  ExpectPixel(shot, 48, 16, 255, 0, 255);  // cell 5: bottom row, second
  ExpectGolden(shot, "sheet_cell");
}

TEST_F(GraphicsWindow, HalfAlphaFadesOverTheBackground) {
  Window(32, 32);
  const Image shot = Shoot(
      {Camera(32, 32),
       Sprite("Cover", 0, 0, 0, 16, 16, R"("color": {"R": 255, "G": 255, "B": 255, "A": 128})")},
      R"({"R": 0, "G": 0, "B": 255, "A": 255})");
  ExpectPixel(shot, 16, 16, 128, 128, 255, 2);
  ExpectPixel(shot, 2, 2, 0, 0, 255, 0);
  ExpectGolden(shot, "fade");
}

TEST_F(GraphicsWindow, ALineOfText) {
  Window(96, 32);
  const Image shot = Shoot({Camera(96, 32),
                            R"({"Name": "Label", "Components": ["Transform", "TextRenderer"],
                                "Transform": {"scale": {"x": 90, "y": 30}},
                                "TextRenderer": {"string": "Tip", "font": "dialogue", "size": 24,
                                  "lineHeight": 1, "alignment": 1, "visible": true,
                                  "color": {"R": 255, "G": 255, "B": 255, "A": 255}}})"},
                           R"({"R": 0, "G": 0, "B": 0, "A": 255})");
  int lit = 0;
  for (int y = 0; y < shot.height; ++y)
    for (int x = 0; x < shot.width; ++x) lit += shot.At(x, y)[0] > 128;
  EXPECT_GT(lit, 40);
  // Centred: nothing near the left and right edges.
  for (int y = 0; y < shot.height; ++y) {
    ExpectPixel(shot, 2, y, 0, 0, 0, 0);
    ExpectPixel(shot, 93, y, 0, 0, 0, 0);
  }
  ExpectGolden(shot, "text");
}

TEST_F(GraphicsWindow, RedBackgroundIsPureRed) {
  Window(32, 24);
  const Image shot = Shoot({}, R"({"R": 255, "G": 0, "B": 0, "A": 255})");
  ASSERT_EQ(shot.width * shot.height, 32 * 24);
  for (int y = 0; y < shot.height; ++y)
    for (int x = 0; x < shot.width; ++x) ExpectPixel(shot, x, y, 255, 0, 0, 0);
}

TEST_F(GraphicsWindow, UiSpriteOfWindowSizeFillsTheWindow) {
  Window(40, 30);
  // The camera looks elsewhere; the UI list ignores it.
  const Image shot = Shoot(
      {R"({"Name": "Camera", "Components": ["Transform"],
                                "Transform": {"position": {"x": 500, "y": 500}, "scale": {"x": 10, "y": 10}}})",
       Sprite("Cover", 0, 0, 0, 40, 30, R"("color": {"R": 0, "G": 255, "B": 0, "A": 255})", true)},
      R"({"R": 255, "G": 0, "B": 0, "A": 255})");
  for (int y = 0; y < shot.height; ++y)
    for (int x = 0; x < shot.width; ++x) ExpectPixel(shot, x, y, 0, 255, 0, 0);
}

// A file whose channel count disagrees with its "rgba" flag is read with the count the
// upload uses (so GL never reads past the pixels), with one line saying so.
TEST_F(GraphicsWindow, ChannelCountsFollowTheRgbaFlag) {
  tree_.SetTextureAnim(R"([{"name": "quad", "path": "quad.png", "rgba": false},
                           {"name": "sheet", "path": "sheet.png", "rgba": true}])");
  Window(64, 32);
  GameResult r;
  const Image shot =
      Shoot({Camera(64, 32),
             Sprite("Quad", -16, 0, 0, 24, 24, R"("name": "quad", )" + std::string(kOpaque)),
             Sprite("Sheet", 16, 0, 0, 24, 24, R"("name": "sheet", )" + std::string(kOpaque))},
            R"({"R": 0, "G": 0, "B": 0, "A": 255})", 2, &r);
  EXPECT_NE(
      r.out.find("[quad] data/textures/quad.png has 4 channels; read as 3 (\"rgba\" is false)\n"),
      std::string::npos)
      << r.out;
  EXPECT_NE(
      r.out.find("[sheet] data/textures/sheet.png has 3 channels; read as 4 (\"rgba\" is true)\n"),
      std::string::npos)
      << r.out;
  ExpectPixel(shot, 10, 10, 255, 0, 0);  // the quad's red corner
  ExpectPixel(shot, 22, 22, 255, 255, 255);
  // Sheet cell 0 is black and cell 3 (top right) yellow, both opaque.
  ExpectPixel(shot, 38, 10, 0, 0, 0);
  ExpectPixel(shot, 58, 10, 255, 255, 0);
}

// Sprites, an animation, a text box and an emitter: the picture, and the same state as a
// headless run of the same frames.
TEST_F(GraphicsWindow, SceneMatchesItsGoldenAndTheHeadlessRun) {
  Window(160, 90);
  const std::vector<std::string> entries = {
      Camera(160, 90),
      Sprite("Plain", -50, 10, 0, 30, 30, R"("name": "quad", )" + std::string(kOpaque)),
      Sprite("Runner", 0, 10, 0, 30, 30,
             R"("name": "cycle", "IsAnimation": true, "play": true, "loop": true, "fps": 0.05, )" +
                 std::string(kOpaque)),
      Sprite("Fade", 50, 10, 1, 30, 30,
             R"("name": "quad", "color": {"R": 255, "G": 255, "B": 255, "A": 100})"),
      R"({"Name": "Label", "Components": ["Transform", "TextRenderer"],
          "Transform": {"position": {"x": 0, "y": 32, "z": 0}, "scale": {"x": 150, "y": 24}},
          "TextRenderer": {"string": "Hello, sleeper", "font": "dialogue", "size": 14, "lineHeight": 1,
                           "alignment": 1, "wrap": true, "visible": true,
                           "color": {"R": 255, "G": 230, "B": 120, "A": 255}}})",
      R"({"Name": "Sparks", "Components": ["Transform", "ConeEmitter"],
          "Transform": {"position": {"x": 60, "y": -30, "z": 2}, "scale": {"x": 1, "y": 1}},
          "ConeEmitter": {"rate": 30, "maxparticles": 12, "lifetime_min": 1, "lifetime_max": 3,
            "spawnspeed_min": 2, "spawnspeed_max": 4, "angle": 90, "spread": 60,
            "spawncolor_min": {"R": 255, "G": 150, "B": 0, "A": 255},
            "spawncolor_max": {"R": 255, "G": 250, "B": 0, "A": 255},
            "spawnsize_min": {"x": 3, "y": 3, "z": 1}, "spawnsize_max": {"x": 5, "y": 5, "z": 1},
            "endcolor": {"R": 255, "G": 0, "B": 0, "A": 0}, "endsize": {"x": 1, "y": 1, "z": 1},
            "endspeed": 0}})",
  };
  const std::string bg = R"({"R": 30, "G": 30, "B": 50, "A": 255})";
  const int frames = 40;
  GameResult windowed;
  const Image shot = Shoot(entries, bg, frames, &windowed);
  ExpectGolden(shot, "scene");
  for (const char* line : {"GLSL Compiled: Shaders/anim.v   Shaders/anim.f\n",
                           "GLSL Compiled: Shaders/color.v   Shaders/color.f\n",
                           "GLSL Compiled: Shaders/text.v   Shaders/text.f\n", "Freetype loaded\n",
                           "[quad] Loaded from : data/textures/quad.png\n"})
    EXPECT_NE(windowed.out.find(line), std::string::npos) << line << windowed.out;

  auto dumpOf = [&](bool headless) {
    std::vector<std::string> args = {
        "--root",     tree_.Root(), "--frames", std::to_string(frames),
        "--frame-ms", "16",         "--dump",   tree_.Path("dump.json")};
    if (headless) args.push_back("--headless");
    GameResult r = GameProcess::Run(args, "", {"ALSOFT_DRIVERS=null"});
    EXPECT_EQ(r.status, 0) << r.err;
    return dump::Read(tree_.Path("dump.json"));
  };
  const Json::Value inWindow = dumpOf(false);
  const Json::Value headless = dumpOf(true);
  EXPECT_EQ(inWindow["objects"], headless["objects"]);
  EXPECT_EQ(inWindow["systems"]["graphics"], headless["systems"]["graphics"]);
  // The run did animate and emit.
  EXPECT_NE(headless["objects"][2]["components"][1]["currentFrame"].asInt(), 0);
  EXPECT_GT(headless["objects"][5]["components"][1]["aliveCount"].asInt(), 0);
}

struct ShaderFault {
  const char* what;
  const char* file;
  const char* text;                   // null: the file is removed
  std::vector<const char*> expected;  // in this order on standard output
};

TEST_F(GraphicsWindow, ShaderFaultsStopTheSetUpButNotTheGame) {
  const ShaderFault faults[] = {
      {"vertex syntax",
       "Shaders/anim.v",
       "#version 330 core\nvoid main() { oops }\n",
       {"ERROR::SHADER::VERTEX::COMPILATION_FAILED\n", "Graphics: shader build failed"}},
      {"fragment syntax",
       "Shaders/color.f",
       "#version 330 core\nvoid main() { oops }\n",
       {"GLSL Compiled: Shaders/anim.v   Shaders/anim.f\n",
        "ERROR::SHADER::FRAGMENT::COMPILATION_FAILED\n", "Graphics: shader build failed"}},
      // A fragment shader without main compiles but does not link; that reports under
      // the vertex message.
      {"link",
       "Shaders/text.f",
       "#version 330 core\nout vec4 c;\nvoid paint() { c = vec4(1.0); }\n",
       {"GLSL Compiled: Shaders/color.v   Shaders/color.f\n",
        "ERROR::SHADER::VERTEX::COMPILATION_FAILED\n", "Graphics: shader build failed"}},
      {"missing file",
       "Shaders/color.v",
       nullptr,
       {"GLSL Compiled: Shaders/anim.v   Shaders/anim.f\n",
        "Graphics: cannot read shader file Shaders/color.v\n", "Graphics: shader build failed"}},
  };
  Window(32, 24);
  for (const ShaderFault& f : faults) {
    SCOPED_TRACE(f.what);
    std::filesystem::remove_all(tree_.Path("Shaders"));
    std::filesystem::copy(std::string(OSTRELS_SOURCE_DIR) + "/Shaders", tree_.Path("Shaders"));
    if (f.text)
      tree_.Write(f.file, f.text);
    else
      tree_.Remove(f.file);
    GameResult r;
    // A sprite in the level: without the quad nothing is drawn, and nothing crashes.
    const Image shot = Shoot({Camera(32, 24), Sprite("S", 0, 0, 0, 10, 10,
                                                     R"("name": "quad", )" + std::string(kOpaque))},
                             R"({"R": 255, "G": 0, "B": 0, "A": 255})", 5, &r);
    size_t at = 0;
    for (const char* line : f.expected) {
      const size_t found = r.out.find(line, at);
      EXPECT_NE(found, std::string::npos) << line << "\n" << r.out;
      if (found != std::string::npos) at = found;
    }
    // No resources after a failed build; frames still clear and swap.
    EXPECT_EQ(r.out.find("Freetype loaded"), std::string::npos) << r.out;
    ExpectPixel(shot, 16, 12, 255, 0, 0, 0);
  }
}

}  // namespace
