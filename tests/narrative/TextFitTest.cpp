// Every line of every table laid out in the game's own "Text Manager" archetype with the
// dialogue face (DejaVu Sans): the box starts a line 300 units in from its left edge but
// wraps at its full width, so a line must be broken by hand to end before the prompt.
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
#include "scripts/player/dungeon/Dungeon_AB_Manager.h"
#include "scripts/player/dungeon/Dungeon_Clue.h"
#include "scripts/player/dungeon/Dungeon_FinalDoor.h"
#include "scripts/player/dungeon/Dungeon_Hint.h"
#include "scripts/player/dungeon/Dungeon_TilesDoor.h"
#include "scripts/player/library/Lib2ManagerAfter.h"
#include "scripts/rooms/dream/ElectricalBox_Event.h"
#include "scripts/rooms/dream/Laptop_Event.h"
#include "scripts/rooms/dream/Teacher_Desk.h"
#include "scripts/rooms/dream/Unlock_Cage.h"
#include "scripts/rooms/library/Battery.h"
#include "scripts/rooms/library/Checkout.h"
#include "scripts/rooms/library/Jukebox.h"
#include "scripts/rooms/library/Lib_Book.h"
#include "scripts/rooms/school/Locker_Key.h"
#include "tests/support/LevelList.h"

namespace {

// The face the asset pipeline copies in as the font "dialogue".
constexpr const char* kDialogueFace = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
constexpr float kMaxLineWidth = 1400.0f;  // from the line start at x = -660
constexpr float kPromptLeft = 860.0f;     // the prompt spans x 860..920

// The game's text box: the "Text Manager" archetype's renderer as TextManager::Start sets it.
class TextBox {
 public:
  TextBox() : graphics(std::make_unique<NullDevice>(), false, ""), box("Text Manager", 1) {
    EXPECT_TRUE(graphics.LoadFont(kDialogueFace, "dialogue")) << kDialogueFace;
    Json::Value archetype;
    std::string error;
    EXPECT_EQ(JsonRead::ParseFile(std::string(OSTRELS_SOURCE_DIR) + "/data/Archetypes/TextManager.json",
                                  archetype, error),
              JsonRead::FileResult::Ok)
        << error;
    transform = new Transform();
    box.AddComponent(transform);
    transform->Serialize(archetype, Json::Value());
    text = new TextRenderer();
    box.AddComponent(text);
    text->Serialize(archetype, Json::Value());
    text->alignment = 0;
    text->offsetX = 300.0f;
    scale = static_cast<float>(text->size) / static_cast<float>(graphics.fontPixelSize);
  }

  float Width(const std::string& line) {
    float width = 0.0f;
    for (unsigned char c : line) width += graphics.CharWidth("dialogue", c, scale);
    return width;
  }

  // Lays `said` out and checks it: at most three written lines, none wrapped by the box,
  // each ending before the prompt. Returns the widest line's width.
  float Check(const std::string& said) {
    text->text = said;
    text->Rebuild();
    const size_t paragraphs = 1 + std::count(said.begin(), said.end(), '\n');
    EXPECT_LE(text->lines.size(), 3u);
    // Nothing wrapped by itself: every display line is one written line.
    EXPECT_EQ(text->lines.size(), paragraphs);
    float widest = 0.0f;
    for (const TextLine& line : text->lines) {
      const float width = Width(line.text);
      EXPECT_EQ(line.x, -660.0f);
      EXPECT_LE(width, kMaxLineWidth) << line.text;
      EXPECT_LT(line.x + width, kPromptLeft) << line.text;
      widest = std::max(widest, width);
    }
    return widest;
  }

  Graphics graphics;
  GameObject box;
  Transform* transform = nullptr;
  TextRenderer* text = nullptr;
  float scale = 1.0f;
};

// Every line the game says: the tables' rows and the TextData lines of every listed level.
struct Said {
  std::string where, text;
};

std::vector<Said> EverythingSaid() {
  std::vector<Said> said;
  for (const LineTables::LineTableRow& row : LineTables::LineTableRows())
    for (size_t i = 0; i < row.count; ++i)
      said.push_back({std::string(row.name) + " / " + row.rows[i].key, row.rows[i].text});
  const std::string data = std::string(OSTRELS_SOURCE_DIR) + "/data";
  const std::string levels = data + "/Levels/";
  std::string error;
  for (const std::string& name : ReadLevelList(data)) {
    Json::Value level;
    EXPECT_EQ(JsonRead::ParseFile(levels + name + ".json", level, error), JsonRead::FileResult::Ok) << error;
    for (const Json::Value& entry : level["GameObjects"])
      if (entry.isMember("TextData"))
        said.push_back({name + " / " + entry["Name"].asString(), entry["TextData"]["text"].asString()});
  }
  // Lines the scripts write themselves.
  said.push_back({"Locker_Key (empty locker)", Locker_Key::kEmptyLine});
  said.push_back({"Laptop_Event (already unplugged)", Laptop_Event::kAlreadyUnplugged});
  said.push_back({"ElectricalBox_Event (snaps back)", ElectricalBox_Event::kSnapsBack});
  said.push_back({"ElectricalBox_Event (holds)", ElectricalBox_Event::kHolds});
  said.push_back({"Teacher_Desk (the key)", Teacher_Desk::kKeyFound});
  said.push_back({"Unlock_Cage (before the key)", Unlock_Cage::kGoToClass});
  said.push_back({"Battery (taken)", Battery::kTaken});
  said.push_back({"Battery (empty)", Battery::kEmpty});
  said.push_back({"Jukebox (no batteries)", Jukebox::kBroken});
  said.push_back({"Checkout (no book)", Checkout::kNothing});
  said.push_back({"Lib_Book (the book)", Lib_Book::kThisIsIt});
  said.push_back({"Lib2ManagerAfter (closing time)", Lib2ManagerAfter::kAnnouncement});
  said.push_back({"DungeonAB_Manager (the wait)", Dungeon_AB_Manager::kWaitLine});
  for (const char* line : {Dungeon_Clue::kLeftLine, Dungeon_Clue::kRightLine, Dungeon_Clue::kEmptyLine})
    said.push_back({"Dungeon_Clue", line});
  said.push_back({"Dungeon_Hint (warning)", Dungeon_Hint::kWarning});
  for (const char* line : Dungeon_Hint::kHints) said.push_back({"Dungeon_Hint", line});
  said.push_back({"Dungeon_TilesDoor", Dungeon_TilesDoor::kLine});
  said.push_back({"Dungeon_FinalDoor", Dungeon_FinalDoor::kLine});
  return said;
}

TEST(TextFit, EveryTableLineFitsTheBoxInThreeLinesBeforeThePrompt) {
  TextBox box;
  ASSERT_EQ(box.transform->scale.x, 1920.0f);
  ASSERT_EQ(box.transform->scale.y, 190.0f);
  ASSERT_EQ(box.text->font, "dialogue");
  ASSERT_EQ(box.text->size, 36);
  ASSERT_TRUE(box.text->wrap);
  float widest = 0.0f;
  std::string widestKey;
  for (const LineTables::LineTableRow& row : LineTables::LineTableRows()) {
    for (size_t i = 0; i < row.count; ++i) {
      const std::string key = std::string(row.name) + " / " + row.rows[i].key;
      SCOPED_TRACE(key);
      const float width = box.Check(row.rows[i].text);
      if (width > widest) {
        widest = width;
        widestKey = key;
      }
    }
  }
  std::printf("widest line: %.0f units (%s)\n", widest, widestKey.c_str());
}

TEST(TextFit, EveryLevelsOwnLineFitsTheBoxToo) {
  TextBox box;
  int lines = 0;
  for (const Said& said : EverythingSaid()) {
    SCOPED_TRACE(said.where);
    box.Check(said.text);
    ++lines;
  }
  EXPECT_GT(lines, 40);
}

// A hand break that leaves a word or two alone on the last line ("half done."), where the
// last two lines joined would fit, reads as a mistake.
TEST(TextFit, NoHandBreakLeavesAWordOrTwoAloneWhereTheLineWouldFit) {
  constexpr size_t kShortTail = 12;  // characters
  TextBox box;
  for (const Said& said : EverythingSaid()) {
    const size_t last = said.text.rfind('\n');
    if (last == std::string::npos || said.text.size() - last - 1 >= kShortTail) continue;
    const size_t before = last == 0 ? std::string::npos : said.text.rfind('\n', last - 1);
    const size_t start = before == std::string::npos ? 0 : before + 1;
    const std::string tail = said.text.substr(last + 1);
    const std::string joined = said.text.substr(start, last - start) + " " + tail;
    EXPECT_GT(box.Width(joined), kMaxLineWidth) << said.where << ": \"" << tail << "\" alone";
  }
}

}  // namespace
