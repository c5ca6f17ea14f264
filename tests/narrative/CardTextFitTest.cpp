// Every fixed text of the level files outside the dialogue box (menu rows, hints, titles,
// captions, the credits, the hospital's card, the ending's lines) laid out in its own
// renderer with the game's fonts, and the texts the scripts write into such renderers
// laid out where they are written. A line that does not wrap is cut where it reaches the
// box's edge and a wrapped text grows below its box, so both read as a fault on screen.
#include <gtest/gtest.h>
#include <json/value.h>

#include <memory>
#include <string>
#include <vector>

#include "graphics/Graphics.h"
#include "graphics/NullDevice.h"
#include "graphics/TextRenderer.h"
#include "objects/GameObject.h"
#include "objects/JsonRead.h"
#include "objects/Transform.h"
#include "scripts/kit/ChapterProgress.h"
#include "scripts/kit/LevelNames.h"
#include "scripts/rooms/ending/Ending.h"
#include "scripts/rooms/hospital/Hospital.h"
#include "scripts/rooms/hospital/HospitalEnding.h"
#include "tests/support/LevelList.h"

namespace {

const std::string kData = std::string(OSTRELS_SOURCE_DIR) + "/data";

Json::Value ReadJson(const std::string& path) {
  Json::Value value;
  std::string error;
  EXPECT_EQ(JsonRead::ParseFile(path, value, error), JsonRead::FileResult::Ok) << path << ": " << error;
  return value;
}

// One renderer of a level entry, built as the level loader builds it (archetype under
// instance), with every font of the game's texture list loaded at its real metrics.
class Card {
 public:
  Card() : graphics(std::make_unique<NullDevice>(), false, ""), object("card", 1) {
    const Json::Value list = ReadJson(kData + "/TextureAnim.json");
    for (const Json::Value& font : list["fonts"])
      EXPECT_TRUE(graphics.LoadFont(kData + "/fonts/" + font["path"].asString(), font["name"].asString()));
    transform = new Transform();
    object.AddComponent(transform);
    text = new TextRenderer();
    object.AddComponent(text);
  }

  void Take(const Json::Value& entry) {
    Json::Value archetype;
    if (entry.isMember("Archetype"))
      archetype = ReadJson(kData + "/Archetypes/" + entry["Archetype"].asString() + ".json");
    Json::Value instance = entry;
    instance.removeMember("UI");  // the draw lists are not wanted here
    archetype.removeMember("UI");
    transform->Serialize(archetype, instance);
    text->Serialize(archetype, instance);
  }

  // Lays `said` out; at most `maxLines` display lines, none of them cut, none below
  // the box when it is as tall as its text (a full-screen box places its text by offset).
  void Check(const std::string& said, size_t maxLines) {
    text->text = said;
    text->Rebuild();
    const float width = transform->scale.x;
    const float height = transform->scale.y;
    if (!text->wrap) {
      ASSERT_EQ(text->lines.size(), 1u) << "a card that does not wrap shows one line";
      EXPECT_EQ(text->lines[0].text, said) << "cut at the box's edge (" << width << " wide)";
    } else {
      EXPECT_LE(text->lines.size(), maxLines) << "wrapped into more lines than the box is for";
      const float drawn = static_cast<float>(text->lines.size()) * text->lineHeight * static_cast<float>(text->size);
      const bool fullScreen = height >= 1080.0f;
      if (!fullScreen) {
        EXPECT_LE(drawn - text->offsetY, height + 0.5f * static_cast<float>(text->size))
            << text->lines.size() << " lines of " << text->size << " run below a box " << height << " tall";
      }
    }
    for (const TextLine& line : text->lines) {
      const float left = transform->position.x + line.x;
      EXPECT_GE(left, -960.0f) << line.text;
    }
  }

  Graphics graphics;
  GameObject object;
  Transform* transform = nullptr;
  TextRenderer* text = nullptr;
};

// The entry named `name` of level `level`.
Json::Value Entry(const std::string& level, const std::string& name) {
  const Json::Value file = ReadJson(kData + "/Levels/" + level + ".json");
  for (const Json::Value& entry : file["GameObjects"])
    if (entry["Name"].asString() == name) return entry;
  ADD_FAILURE() << "no \"" << name << "\" in " << level;
  return Json::Value();
}

TEST(CardTextFit, EveryFixedTextOfTheLevelsFitsItsRenderer) {
  Card card;
  int texts = 0;
  for (const std::string& level : ReadLevelList(kData)) {
    const Json::Value file = ReadJson(kData + "/Levels/" + level + ".json");
    for (const Json::Value& entry : file["GameObjects"]) {
      const Json::Value& block = entry["TextRenderer"];
      if (!block.isObject() || block["string"].asString().empty()) continue;
      SCOPED_TRACE(level + " / " + entry["Name"].asString());
      card.Take(entry);
      card.Check(block["string"].asString(), 12);
      ++texts;
    }
  }
  EXPECT_GT(texts, 60);
}

// What the scripts type or set into a level's renderers, with the lines each is meant
// to take there.
struct Written {
  const char* level;
  const char* object;
  const char* text;
  size_t maxLines;
};

TEST(CardTextFit, WhatTheScriptsWriteFitsWhereTheyWriteIt) {
  Card card;
  for (int i = 0; i < Ending::kLineCount; ++i) {
    SCOPED_TRACE(std::string("Ending / Text") + std::to_string(i));
    card.Take(Entry(levels::kEnding, "Text" + std::to_string(i)));
    card.Check(Ending::kLines[i], 1);
  }
  const Written written[] = {
      {levels::kHospital, "Hospital_Caption", Hospital::kCaption, 3},
      {levels::kHospital, "definition", HospitalEnding::kFirstText, 2},
      {levels::kHospital, "explanation", HospitalEnding::kSecondText, 2},
      {levels::kHowToPlay, "Page", "Page 2", 1},
      {levels::kHowToPlaySomnel, "Page", "Page 2", 1},
  };
  for (const Written& w : written) {
    SCOPED_TRACE(std::string(w.level) + " / " + w.object);
    card.Take(Entry(w.level, w.object));
    card.Check(w.text, w.maxLines);
  }
}

// The title's Continue question, in the quit question's renderer at the answers' width.
TEST(CardTextFit, EveryChapterTitleFitsTheContinueAnswer) {
  constexpr float kAnswerWidth = 700.0f;  // ContinueQuestion's answer line
  Card card;
  // The metrics are real: a line far wider than the answer is cut.
  card.Take(Entry(levels::kMenu, "Comfirmation"));
  card.transform->scale.x = kAnswerWidth;
  card.text->text = std::string(60, 'W');
  card.text->Rebuild();
  ASSERT_EQ(card.text->lines.size(), 1u);
  EXPECT_LT(card.text->lines[0].text.size(), 60u);
  for (const char* level : {levels::kClassRoom, levels::kHospital, levels::kLibrary1, levels::kHomeLivingAfter,
                            levels::kCourtyardAfter, levels::kDungeonAB, levels::kHomeRoomEnd}) {
    const char* chapter = ChapterProgress::ChapterOf(level);
    ASSERT_NE(chapter, nullptr) << level;
    SCOPED_TRACE(chapter);
    card.Take(Entry(levels::kMenu, "Comfirmation"));
    card.transform->scale.x = kAnswerWidth;
    card.Check(std::string("Continue: ") + chapter, 1);
  }
}

}  // namespace
