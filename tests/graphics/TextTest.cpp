// Text layout (Rebuild), drawing lines and glyphs, and the text block's reading.
#include <gtest/gtest.h>

#include "graphics/TextRenderer.h"
#include "objects/Transform.h"
#include "tests/graphics/GraphicsTestSupport.h"
#include "tests/support/TestRoom.h"

namespace {

class Text : public ::testing::Test {
 protected:
  void SetUp() override {
    tree_.SetTextureAnim("[]", "[]", "[" + FixtureTree::DialogueFontEntry("dialogue") + "]");
    tree_.AddArchetype("box", R"({"Archetype": "Box", "Name": "Box",
        "TextRenderer": {"string": "from the archetype", "font": "dialogue", "size": 20,
                         "lineHeight": 1.5, "wrap": true, "visible": true,
                         "color": {"R": 1, "G": 2, "B": 3, "A": 4}}})");
    tree_.AddLevel(
        "Room",
        {
            R"({"Archetype": "Box", "Name": "Merged", "Components": ["Transform", "TextRenderer"],
            "Transform": {"scale": {"x": 400, "y": 100}},
            "TextRenderer": {"string": "Hello there", "alignment": 1, "color": {"R": 9}}})",
            R"({"Archetype": "None", "Name": "Bare", "Components": ["Transform", "TextRenderer"],
            "Transform": {"scale": {"x": 400, "y": 100}}})",
        });
    room_.Start("Room");
    AddGridFont();
    object_ = std::make_unique<GameObject>("Hand");
    object_->AddComponent(new Transform());
    text_ = new TextRenderer();
    object_->AddComponent(text_);
    text_->font = "grid";
    text_->size = 100;
  }
  std::vector<TextLine> Lay(const std::string& s, float boxWidth, float boxHeight = 1000) {
    object_->GetComponent<Transform>()->scale = {boxWidth, boxHeight, 1};
    text_->text = s;
    text_->Rebuild();
    return text_->lines;
  }
  TestRoom room_;
  FixtureTree& tree_ = room_.Tree();
  std::unique_ptr<GameObject> object_;
  TextRenderer* text_ = nullptr;  // owned by object_
};

struct LayoutCase {
  const char* what;
  std::string text;
  float boxWidth;
  int alignment;
  bool wrap;
  float offsetX;
  std::vector<std::pair<std::string, float>> lines;  // text, x
};

// Font "grid": letters and blanks 10 wide, 'W' 60 wide; size 100 gives scale 1.
TEST_F(Text, LayoutTable) {
  const LayoutCase cases[] = {
      {"box below 50", "ab", 49, 0, true, 0, {}},
      {"box of 50", "ab", 50, 0, true, 0, {{"ab", -25}}},
      {"offset from the left edge", "ab", 50, 0, true, 5, {{"ab", -20}}},
      {"right aligned", "ab", 100, 2, true, 0, {{"ab", 30}}},
      {"other alignments act as left", "ab", 100, 7, true, 0, {{"ab", -50}}},
      // Two words of 40 and a blank of 10: lineWidth 100, width 90, x = -150 + 105.
      {"centred", "aaaa bbbb", 300, 1, true, 0, {{"aaaa bbbb", -45}}},
      {"paragraphs", "a\n\nb", 100, 0, true, 0, {{"a", -50}, {"", 0}, {"b", -50}}},
      {"a trailing break adds nothing", "a\n", 100, 0, true, 0, {{"a", -50}}},
      {"wrapped after a word, blank kept",
       "aaaa bbbb cccc",
       100,
       0,
       true,
       0,
       {{"aaaa bbbb ", -50}, {"cccc", -50}}},
      {"wrap clear: the first line only",
       "aaaa bbbb cccc\nzz",
       100,
       0,
       false,
       0,
       {{"aaaa bbbb ", -50}}},
      {"wrap clear keeps short paragraphs", "ab\ncd", 100, 0, false, 0, {{"ab", -50}, {"cd", -50}}},
      // The 10th letter would reach 100: the cut takes nine.
      {"long word cut", "abcdefghijkl", 100, 0, true, 0, {{"abcdefghi", -50}, {"jkl", -50}}},
      {"long word after a pending word",
       "ab abcdefghijkl",
       100,
       1,
       true,
       0,
       {{"ab abcdef", -45}, {"ghijkl", -30}}},
      // A glyph wider than the box: one character per line, so the layout moves on.
      {"glyph wider than the box", "WW", 50, 0, true, 0, {{"W", -25}, {"W", -25}}},
      {"glyph wider than the box, wrap clear", "WW", 50, 0, false, 0, {{"W", -25}}},
      {"pending words before a too-wide glyph", "ab W", 50, 0, true, 0, {{"ab ", -25}, {"W", -25}}},
      // Bytes outside 7-bit ASCII have no glyph and no width.
      {"non-ASCII bytes",
       "a\xC3\xA9"
       "b",
       50,
       0,
       true,
       0,
       {{"a\xC3\xA9"
         "b",
         -25}}},
  };
  for (const LayoutCase& c : cases) {
    SCOPED_TRACE(c.what);
    text_->alignment = c.alignment;
    text_->wrap = c.wrap;
    text_->offsetX = c.offsetX;
    const std::vector<TextLine> lines = Lay(c.text, c.boxWidth);
    ASSERT_EQ(lines.size(), c.lines.size());
    for (size_t i = 0; i < lines.size(); ++i) {
      EXPECT_EQ(lines[i].text, c.lines[i].first) << i;
      EXPECT_FLOAT_EQ(lines[i].x, c.lines[i].second) << i;
    }
  }
}

TEST_F(Text, OneLineMustFitTheBoxHeight) {
  text_->size = 40;
  text_->lineHeight = 1.5f;
  EXPECT_TRUE(Lay("ab", 100, 59).empty());  // 40 x 1.5 = 60 > 59
  EXPECT_EQ(Lay("ab", 100, 60).size(), 1u);
  EXPECT_TRUE(Lay("", 100, 60).empty());
}

TEST_F(Text, AppendTextLaysTheWholeTextOutAgain) {
  text_->wrap = true;
  Lay("aaaa", 50);
  text_->AppendText("x");
  ASSERT_EQ(text_->lines.size(), 2u);  // "aaaax" is 50 wide: cut after four
  EXPECT_EQ(text_->lines[1].text, "x");
}

TEST_F(Text, TruncateStopsAtTheBottomEdge) {
  NullDevice& device = Recorder();
  text_->lineHeight = 1.0f;
  text_->visible = true;
  text_->truncate = true;
  // Exactly two lines high: the second baseline lies on the bottom edge, so one line.
  for (const auto& [height, glyphs] :
       std::vector<std::pair<float, size_t>>{{200, 1}, {201, 2}, {100, 1}}) {
    SCOPED_TRACE(height);
    Lay("a\nb\nc", 100, height);
    ASSERT_FALSE(text_->lines.empty());
    device.draws.clear();
    text_->Draw(0.0f);
    EXPECT_EQ(device.draws.size(), glyphs);
  }
  text_->truncate = false;
  Lay("a\nb\nc", 100, 200);
  device.draws.clear();
  text_->Draw(0.0f);
  EXPECT_EQ(device.draws.size(), 3u);
}

TEST_F(Text, GlyphQuads) {
  NullDevice& device = Recorder();
  text_->visible = true;
  text_->lineHeight = 1.0f;
  text_->color = {1, 2, 3, 4};
  object_->GetComponent<Transform>()->position = {10, 20, 0};
  Lay("ab", 100, 300);
  device.draws.clear();
  text_->Draw(0.0f);
  ASSERT_EQ(device.draws.size(), 2u);
  // First baseline: 20 + 150 - 100 = 70; the line starts at 10 - 50 = -40.
  for (int i = 0; i < 2; ++i) {
    const DrawRecord& d = device.draws[i];
    EXPECT_EQ(d.program, GRAPHICS->programSet->textProgram);
    EXPECT_EQ(d.texture, 1000u + (i ? 'b' : 'a'));
    EXPECT_EQ(d.color, glm::vec4(1, 2, 3, 4));
    EXPECT_EQ(d.beginUV, glm::vec2(1, 0));
    EXPECT_EQ(d.endUV, glm::vec2(0, 1));
    EXPECT_EQ(d.model, glm::scale(glm::mat4(1.0f), {8, 10, 1}));
    // x + (bearingX + width / 2) * scale, y + (bearingY - height / 2) * scale, z 1.
    EXPECT_EQ(d.view, glm::translate(glm::mat4(1.0f), {-40 + 10 * i + 5, 70 + 5, 1}));
  }
  // Non-ASCII bytes draw nothing and take no room.
  Lay("a\xC3\xA9"
      "b",
      100, 300);
  device.draws.clear();
  text_->Draw(0.0f);
  ASSERT_EQ(device.draws.size(), 2u);
  EXPECT_EQ(device.draws[1].view,
            device.draws[0].view * glm::translate(glm::mat4(1.0f), {10, 0, 0}));
  EXPECT_EQ(device.BoundProgram(), GRAPHICS->programSet->animProgram);
}

TEST_F(Text, ReadingMergesKeyByKeyAndTheRealFontHasWidths) {
  auto* merged = Object("Merged")->GetComponent<TextRenderer>();
  EXPECT_EQ(merged->text, "Hello there");
  EXPECT_EQ(merged->size, 20);
  EXPECT_FLOAT_EQ(merged->lineHeight, 1.5f);
  EXPECT_EQ(merged->color, glm::vec4(9, 0, 0, 0));  // "color" taken whole
  // Laid out with the dialogue font's glyph metrics, opened with FreeType even headless.
  ASSERT_EQ(merged->lines.size(), 1u);
  EXPECT_GT(merged->lines[0].x, -200.0f);
  EXPECT_LT(merged->lines[0].x, -20.0f);
  EXPECT_GT(GRAPHICS->CharWidth("dialogue", 'H', 1.0f), 0.0f);
  // Every field is overwritten; missing keys read as empty, 0 or false.
  auto* bare = Object("Bare")->GetComponent<TextRenderer>();
  EXPECT_FALSE(bare->visible);
  EXPECT_EQ(bare->size, 0);
  EXPECT_EQ(bare->color, glm::vec4(0));
  // The prototype's values.
  TextRenderer prototype;
  EXPECT_EQ(prototype.size, 12);
  EXPECT_TRUE(prototype.visible);
  EXPECT_EQ(prototype.color, glm::vec4(255));
  EXPECT_FLOAT_EQ(prototype.lineHeight, 1.0f);

  Json::Value out;
  merged->Dump(out);
  EXPECT_EQ(out["string"].asString(), "Hello there");
  EXPECT_EQ(out["lines"][0]["text"].asString(), "Hello there");
  EXPECT_TRUE(out.isMember("visible"));
  EXPECT_TRUE(out.isMember("color"));
}

}  // namespace

// A megabyte without a blank, and one of short words: the layout is linear in the text,
// so both are cut into the lines they fill (each word cut at the box edge as it reaches it)
// instead of taking minutes.
TEST_F(Text, AMegabyteIsLaidOutWhole) {
  text_->wrap = true;
  const std::string word(1000000, 'a');
  std::vector<TextLine> lines = Lay(word, 1005, 1e9f);
  ASSERT_EQ(lines.size(), 10000u);
  for (const TextLine& line : lines) ASSERT_EQ(line.text.size(), 100u);

  std::string words;
  while (words.size() < 1000000) words += "abcd ";
  lines = Lay(words, 1005, 1e9f);
  std::string joined;
  for (const TextLine& line : lines) {
    ASSERT_LE(line.text.size(), 100u);
    joined += line.text;
  }
  EXPECT_EQ(lines.size(), 10000u);
  EXPECT_TRUE(joined == words);
}
