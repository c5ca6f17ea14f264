// The home levels as data: every line they carry fits the text box, the rooms' object
// order that keeps one X release from closing and reopening a line, and the placements
// the scripts rely on (the hero waking inside the scene's trigger, the exit out of reach
// behind the shut front door).
#include <gtest/gtest.h>
#include <json/value.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "graphics/Graphics.h"
#include "graphics/NullDevice.h"
#include "graphics/TextRenderer.h"
#include "objects/GameObject.h"
#include "objects/JsonRead.h"
#include "objects/Transform.h"
#include "scripts/narrative/LineTables.h"
#include "tests/home/HomeFiles.h"

namespace {

const std::vector<std::string> kHomeLevels = {"Home_Room",     "Home_Living",     "Home_Living_After",
                                              "Home_Living_Somnel", "Home_Room_End", "Home_Living_End",
                                              "Home_Living_Somnel_End"};

using home::ReadData;

const Json::Value& Entry(const Json::Value& level, const std::string& name) {
  static const Json::Value kNone;
  for (const Json::Value& entry : level["GameObjects"])
    if (entry["Name"].asString() == name) return entry;
  return kNone;
}

// An entry's box in engine coordinates (file y grows downward): centre, then size.
struct Rect {
  float x, y, w, h;
  float Top() const { return y + h / 2; }
  float Bottom() const { return y - h / 2; }
  float Left() const { return x - w / 2; }
  float Right() const { return x + w / 2; }
};

Rect BoxOf(const Json::Value& entry) {
  const Json::Value& p = entry["Transform"]["position"];
  const Json::Value& b = entry["BoxCollider"];
  return {p["x"].asFloat() + b["xOff"].asFloat(), -p["y"].asFloat() - b["yOff"].asFloat(),
          b["xScale"].asFloat(), b["yScale"].asFloat()};
}

bool Overlap(const Rect& a, const Rect& b) {
  return a.Left() < b.Right() && b.Left() < a.Right() && a.Bottom() < b.Top() && b.Bottom() < a.Top();
}

TEST(HomeData, EveryLineInTheRoomsFitsTheBoxInThreeLinesBeforeThePrompt) {
  Graphics graphics(std::make_unique<NullDevice>(), false, "");
  ASSERT_TRUE(graphics.LoadFont("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", "dialogue"));
  const Json::Value archetype = ReadData("Archetypes/TextManager.json");
  GameObject box("Text Manager", 1);
  auto* transform = new Transform();
  box.AddComponent(transform);
  transform->Serialize(archetype, Json::Value());
  auto* text = new TextRenderer();
  box.AddComponent(text);
  text->Serialize(archetype, Json::Value());
  text->alignment = 0;  // as TextManager::Start sets them
  text->offsetX = 300.0f;
  const float scale = static_cast<float>(text->size) / static_cast<float>(graphics.fontPixelSize);

  int lines = 0;
  for (const std::string& name : kHomeLevels) {
    const Json::Value level = ReadData("Levels/" + name + ".json");
    for (const Json::Value& entry : level["GameObjects"]) {
      if (!entry.isMember("TextData")) continue;
      const std::string said = entry["TextData"]["text"].asString();
      SCOPED_TRACE(name + " / " + entry["Name"].asString());
      ++lines;
      EXPECT_TRUE(std::all_of(said.begin(), said.end(), [](unsigned char c) { return c == '\n' || (c >= 32 && c < 127); }));
      text->text = said;
      text->Rebuild();
      EXPECT_LE(text->lines.size(), 3u);
      EXPECT_EQ(text->lines.size(), 1u + std::count(said.begin(), said.end(), '\n')) << "wrapped by itself";
      for (const TextLine& line : text->lines) {
        float width = 0.0f;
        for (unsigned char c : line.text) width += graphics.CharWidth("dialogue", c, scale);
        EXPECT_LE(width, 1400.0f) << line.text;
      }
    }
  }
  EXPECT_GE(lines, 12);
}

TEST(HomeData, TheTextBoxAndTheScriptsThatFreeTheHeroComeAfterEveryArea) {
  // An X release is seen by every poll of its frame. Were an area updated after the box
  // closed (or after the scene gave control back) in the same step, it would fire again.
  for (const std::string& name : kHomeLevels) {
    SCOPED_TRACE(name);
    const Json::Value level = ReadData("Levels/" + name + ".json");
    int lastArea = -1, firstFreer = 1 << 20, index = 0;
    for (const Json::Value& entry : level["GameObjects"]) {
      const std::string object = entry["Name"].asString();
      if (object.find("_Interaction") != std::string::npos || object.find("_Trigger") != std::string::npos)
        lastArea = index;
      if (object == "Text Manager" || object == "Dialogue Manager" || object == "WakeUp_Cutscene" ||
          object == "CinematicTrigger")
        firstFreer = std::min(firstFreer, index);
      ++index;
    }
    EXPECT_LT(lastArea, firstFreer);
  }
}

TEST(HomeData, TheHeroWakesInsideTheScenesTrigger) {
  const Json::Value level = ReadData("Levels/Home_Room.json");
  const Json::Value& player = Entry(level, "Player");
  ASSERT_FALSE(player.isNull());
  const Json::Value& sprite = player["SpriteRenderer"];
  EXPECT_EQ(sprite["name"].asString(), "player_front_sleepwear");
  EXPECT_FALSE(sprite["visible"].asBool()) << "the scene shows him when the blur ends";
  EXPECT_TRUE(Overlap(BoxOf(player), BoxOf(Entry(level, "WakeUp_Cutscene"))));
  // The overlays must be able to run: a hidden sprite never advances, so the blur is
  // shown by the scene, and neither loops.
  for (const char* overlay : {"wakeupblur", "wakeupanimation"}) {
    const Json::Value& s = Entry(level, overlay)["SpriteRenderer"];
    EXPECT_TRUE(s["IsAnimation"].asBool()) << overlay;
    EXPECT_FALSE(s["loop"].asBool()) << overlay;
    EXPECT_FALSE(s["play"].asBool()) << overlay;
  }
  const Json::Value& blur = Entry(level, "wakeupblur")["SpriteRenderer"];
  const Json::Value& getUp = Entry(level, "wakeupanimation")["SpriteRenderer"];
  // 10 cells of the blur against 6 of the getting-up picture: he is up before it clears.
  EXPECT_GE(blur["fps"].asFloat() * 10, getUp["fps"].asFloat() * 6);
}

TEST(HomeData, TheWayOutLiesBehindTheShutFrontDoor) {
  const Json::Value level = ReadData("Levels/Home_Living.json");
  const Json::Value& door = Entry(level, "Exit Home_Trigger");
  ASSERT_FALSE(door.isNull());
  EXPECT_EQ(door["RigidBody"]["Mass"].asFloat(), 0.0f);
  EXPECT_FALSE(door["RigidBody"]["Ghost"].asBool());
  const Rect doorBox = BoxOf(door);
  const Rect exitBox = BoxOf(Entry(level, "Room Exitor ClassRoom"));
  EXPECT_GE(exitBox.Left(), doorBox.Left());
  EXPECT_LE(exitBox.Right(), doorBox.Right());
  // A hero walking into the shut door sinks about 17 units into it before he is pushed
  // out (tests/physics/WalkTest): the exit starts deeper than that.
  EXPECT_LE(exitBox.Top(), doorBox.Top() - 20.0f);
  EXPECT_GE(exitBox.Bottom(), doorBox.Bottom());
}

TEST(HomeData, TheEveningRoomHasNoWayOutButTheTelevision) {
  const Json::Value level = ReadData("Levels/Home_Living_After.json");
  for (const Json::Value& entry : level["GameObjects"])
    EXPECT_EQ(entry["Name"].asString().find("Room Exitor"), std::string::npos) << entry["Name"].asString();
  const Json::Value& sleep = Entry(level, "SleepAnim")["SpriteRenderer"];
  EXPECT_TRUE(sleep["visible"].asBool()) << "a hidden sprite never advances";
  EXPECT_FALSE(sleep["play"].asBool());
  EXPECT_LT(sleep["fps"].asFloat() * 8, 1.5f) << "the eyes close before the room changes";
  EXPECT_FALSE(Entry(level, "player_sprite")["SpriteRenderer"]["visible"].asBool());
}

// The words of the home chapter (its table and the rooms' own lines): British English as
// the rest of the game ("wash up" is the dishes there), tiredness that sends him to bed
// rather than away from it, and the morning's surprise asked once.
TEST(HomeData, TheHomeLinesSayWhatTheyMean) {
  std::vector<std::pair<std::string, std::string>> said;
  for (const auto& [key, text] : LineTables::LinesFor("Home_Room")) said.push_back({"Home / " + key, text});
  for (const std::string& name : kHomeLevels) {
    const Json::Value level = ReadData("Levels/" + name + ".json");
    for (const Json::Value& entry : level["GameObjects"])
      if (entry.isMember("TextData"))
        said.push_back({name + " / " + entry["Name"].asString(), entry["TextData"]["text"].asString()});
  }
  struct Phrase {
    const char* words;
    int most;  // times it may be said in the chapter
    const char* why;
  };
  const Phrase kPhrases[] = {
      {"wash up", 0, "washing the dishes, in British English: \"have a wash\""},
      {"tired to go", 0, "being tired is a reason to go to bed"},
      {"already?", 1, "the morning asks it once"},
  };
  for (const Phrase& phrase : kPhrases) {
    int times = 0;
    std::string where;
    for (const auto& [place, text] : said)
      if (text.find(phrase.words) != std::string::npos) {
        ++times;
        where += " [" + place + "]";
      }
    EXPECT_LE(times, phrase.most) << "\"" << phrase.words << "\": " << phrase.why << ";" << where;
  }
}

}  // namespace
