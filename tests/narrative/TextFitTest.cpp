// Every line of every table laid out in the game's own "Text Manager" archetype with the
// dialogue face (DejaVu Sans): the box starts a line 300 units in from its left edge but
// wraps at its full width, so a line must be broken by hand to end before the prompt.
#include <gtest/gtest.h>
#include <json/value.h>

#include <algorithm>
#include <memory>
#include <string>

#include "graphics/Graphics.h"
#include "graphics/NullDevice.h"
#include "graphics/TextRenderer.h"
#include "objects/GameObject.h"
#include "objects/JsonRead.h"
#include "objects/Transform.h"
#include "scripts/narrative/LineTables.h"

namespace {

// The face the asset pipeline copies in as the font "dialogue".
constexpr const char* kDialogueFace = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
constexpr float kMaxLineWidth = 1400.0f;  // from the line start at x = -660
constexpr float kPromptLeft = 860.0f;     // the prompt spans x 860..920

TEST(TextFit, EveryTableLineFitsTheBoxInThreeLinesBeforeThePrompt) {
  Graphics graphics(std::make_unique<NullDevice>(), false, "");
  ASSERT_TRUE(graphics.LoadFont(kDialogueFace, "dialogue")) << kDialogueFace;

  Json::Value archetype;
  std::string error;
  ASSERT_EQ(JsonRead::ParseFile(std::string(OSTRELS_SOURCE_DIR) + "/data/Archetypes/TextManager.json",
                                archetype, error),
            JsonRead::FileResult::Ok)
      << error;
  GameObject box("Text Manager", 1);
  auto* transform = new Transform();
  box.AddComponent(transform);
  transform->Serialize(archetype, Json::Value());
  auto* text = new TextRenderer();
  box.AddComponent(text);
  text->Serialize(archetype, Json::Value());
  ASSERT_EQ(transform->scale.x, 1920.0f);
  ASSERT_EQ(transform->scale.y, 190.0f);
  ASSERT_EQ(text->font, "dialogue");
  ASSERT_EQ(text->size, 36);
  ASSERT_TRUE(text->wrap);
  // What TextManager::Start sets.
  text->alignment = 0;
  text->offsetX = 300.0f;

  const float scale = static_cast<float>(text->size) / static_cast<float>(graphics.fontPixelSize);
  float widest = 0.0f;
  std::string widestKey;
  for (const LineTables::LineTableRow& row : LineTables::LineTableRows()) {
    for (size_t i = 0; i < row.count; ++i) {
      SCOPED_TRACE(std::string(row.name) + " / " + row.rows[i].key);
      text->text = row.rows[i].text;
      text->Rebuild();
      const size_t paragraphs = 1 + std::count(text->text.begin(), text->text.end(), '\n');
      EXPECT_LE(text->lines.size(), 3u);
      // Nothing wrapped by itself: every display line is one written line.
      EXPECT_EQ(text->lines.size(), paragraphs);
      for (const TextLine& line : text->lines) {
        float width = 0.0f;
        for (unsigned char c : line.text) width += graphics.CharWidth("dialogue", c, scale);
        EXPECT_EQ(line.x, -660.0f);
        EXPECT_LE(width, kMaxLineWidth) << line.text;
        EXPECT_LT(line.x + width, kPromptLeft) << line.text;
        if (width > widest) {
          widest = width;
          widestKey = std::string(row.name) + " / " + row.rows[i].key;
        }
      }
    }
  }
  std::printf("widest line: %.0f units (%s)\n", widest, widestKey.c_str());
}

}  // namespace
