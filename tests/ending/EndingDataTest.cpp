// The ending's four levels as data: what the scenes and the closing screen need to find
// in them, placed where the beats expect it, and the closing screen's lines laid out in
// their boxes in the typewriter face.
#include <gtest/gtest.h>
#include <json/value.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "graphics/Graphics.h"
#include "graphics/NullDevice.h"
#include "graphics/TextRenderer.h"
#include "objects/GameObject.h"
#include "objects/JsonRead.h"
#include "objects/Transform.h"
#include "scripts/rooms/ending/Ending.h"

namespace {

// Reads the ending's level files as plain JSON and checks positions, flags and names in them
// without starting the game. Level parses a file, Entry finds an object in it by name, and BoxOf
// and Overlap turn two entries into rectangles that can be compared. An Entry result refers into
// the level it was looked up in, so each test keeps that level in a local for as long as it reads
// the entry. The last test goes further and builds one text object on a null device, to break
// lines with the real font.
const std::vector<std::string> kEndRooms = {"Home_Room_End", "Home_Living_End", "Home_Living_Somnel_End"};

// A failed parse is recorded but does not stop the test, since gtest's ASSERT macros cannot be
// used in a function that returns a value; the caller then goes on with whatever value holds.
Json::Value Level(const std::string& name) {
  Json::Value value;
  std::string error;
  EXPECT_EQ(JsonRead::ParseFile(std::string(OSTRELS_SOURCE_DIR) + "/data/Levels/" + name + ".json", value, error),
            JsonRead::FileResult::Ok)
      << name << ": " << error;
  return value;
}

// Returns the first entry with that name. For a missing one it returns a shared null, on which
// further lookups stay null and read as 0, false or an empty string, so callers can chain keys
// without checking each step.
const Json::Value& Entry(const Json::Value& level, const std::string& name) {
  static const Json::Value kNone;
  for (const Json::Value& entry : level["GameObjects"])
    if (entry["Name"].asString() == name) return entry;
  return kNone;
}

// x and y are the centre and w and h the full sizes, which is why Overlap halves them.
struct Rect {
  float x, y, w, h;
};

// The entry's box in world coordinates (file y grows downward).
Rect BoxOf(const Json::Value& entry) {
  // Position and offset are both negated in y: a file y of 100 with a yOff of 10 gives -110.
  const Json::Value& p = entry["Transform"]["position"];
  const Json::Value& b = entry["BoxCollider"];
  return {p["x"].asFloat() + b["xOff"].asFloat(), -p["y"].asFloat() - b["yOff"].asFloat(), b["xScale"].asFloat(),
          b["yScale"].asFloat()};
}

// Strict comparisons, so boxes that only touch do not overlap: with widths of 10 and centres at x
// 0 and 10, the test becomes 5 < 5 and fails.
bool Overlap(const Rect& a, const Rect& b) {
  return a.x - a.w / 2 < b.x + b.w / 2 && b.x - b.w / 2 < a.x + a.w / 2 && a.y - a.h / 2 < b.y + b.h / 2 &&
         b.y - b.h / 2 < a.y + a.h / 2;
}

TEST(EndingData, TheHeroStartsInsideTheScenesTriggerInEachEndRoom) {
  for (const std::string& name : kEndRooms) {
    SCOPED_TRACE(name);
    const Json::Value level = Level(name);
    const Json::Value& trigger = Entry(level, "CinematicTrigger");
    // Checked first because a null trigger would give BoxOf a zero-sized box at the origin.
    ASSERT_FALSE(trigger.isNull());
    EXPECT_EQ(trigger["Behaviour"]["Script"].asString(), "Cinematic_Event");
    EXPECT_TRUE(Overlap(BoxOf(Entry(level, "Player")), BoxOf(trigger)));
    EXPECT_FALSE(Entry(level, "CinematicBorder_1").isNull());
    EXPECT_FALSE(Entry(level, "CinematicBorder_2").isNull());
    // The home scripts would do the wrong thing here, or nothing.
    for (const Json::Value& entry : level["GameObjects"]) {
      // An entry without a Behaviour gives an empty string here, which matches none of the names
      // below.
      const std::string script = entry["Behaviour"]["Script"].asString();
      for (const char* left : {"CutScene", "TV_Event", "Home_Manager", "Home_Data", "Room_ChangeClothes",
                               "Room_WashUp", "Room_Clock", "Render_Manager"})
        EXPECT_NE(script, left) << entry["Name"].asString();
    }
    // A way point or the seated picture with a body would stop a walk for good.
    for (const Json::Value& entry : level["GameObjects"]) {
      const bool node = entry["Behaviour"]["Script"].asString() == "Cinematic_Node";
      // Other objects may have a body; only way points and the seated picture are held to this.
      if (!node && entry["Name"].asString() != "player_sprite") continue;
      for (const Json::Value& c : entry["Components"]) EXPECT_NE(c.asString(), "RigidBody") << entry["Name"].asString();
    }
  }
}

TEST(EndingData, ThePartsTheScenesWaitOnCanRun) {
  const Json::Value bedroom = Level("Home_Room_End");
  EXPECT_GT(Entry(bedroom, "weeks")["SpriteRenderer"]["color"]["A"].asFloat(), 0.0f)
      << "the scene's beats begin when the caption has faded from above 0";
  EXPECT_TRUE(Entry(bedroom, "Papers")["SpriteRenderer"]["visible"].asBool());
  EXPECT_FALSE(Entry(bedroom, "Room Exitor Home_Living_End").isNull());
  EXPECT_TRUE(Entry(bedroom, "Player")["SpriteRenderer"]["visible"].asBool());
  EXPECT_EQ(Entry(bedroom, "Player")["SpriteRenderer"]["name"].asString(), "player_front_sleepwear");
  const Json::Value evening = Level("Home_Living_End");
  const Json::Value dream = Level("Home_Living_Somnel_End");
  // Pointers, because a list of Json::Value would copy both parsed levels.
  for (const Json::Value* room : {&evening, &dream}) {
    const Json::Value& eyes = Entry(*room, "SleepAnim")["SpriteRenderer"];
    EXPECT_TRUE(eyes["visible"].asBool()) << "a hidden sprite never advances";
    EXPECT_FALSE(eyes["loop"].asBool());
  }
  // The same object is held still in the evening room and already playing when the dream room
  // opens.
  EXPECT_FALSE(Entry(evening, "SleepAnim")["SpriteRenderer"]["play"].asBool());
  EXPECT_TRUE(Entry(dream, "SleepAnim")["SpriteRenderer"]["play"].asBool());
  EXPECT_EQ(Entry(dream, "LevelTransitor")["SpriteRenderer"]["color"]["A"].asFloat(), 0.0f)
      << "a fade in at the start would hide the eyes opening";
}

// The end rooms are written from the home rooms by tools/levels/ending.py, with what the
// ending does differently as data; a home room edited without running it leaves its twin
// stale (the bedroom's washbasin once stood beside the bed).
TEST(EndingData, TheEndRoomsAreWhatTheirHomeRoomsMake) {
  // Without an interpreter the shell returns a non-zero status, and the test is skipped rather
  // than failed.
  if (std::system("python3 --version > /dev/null 2>&1") != 0) GTEST_SKIP() << "no python3";
  // The quotes keep a source path with spaces in one piece, and && makes a failed cd fail the
  // whole command.
  const std::string command = "cd '" + std::string(OSTRELS_SOURCE_DIR) + "' && python3 tools/levels/ending.py --check";
  EXPECT_EQ(std::system(command.c_str()), 0) << "run tools/levels/ending.py from the repository root";
}

TEST(EndingData, TheWashbasinStandsInTheBathroomAsAtHome) {
  const Json::Value homeRoom = Level("Home_Room");
  const Json::Value endRoom = Level("Home_Room_End");
  // The basin has a different name in each room: Sink_Event at home, Sink in the ending.
  const Json::Value& home = Entry(homeRoom, "Sink_Event")["Transform"]["position"];
  const Json::Value& end = Entry(endRoom, "Sink")["Transform"]["position"];
  // A missing basin would otherwise be compared as if it stood at 0, 0.
  ASSERT_FALSE(end.isNull());
  EXPECT_EQ(end["x"].asFloat(), home["x"].asFloat());
  EXPECT_EQ(end["y"].asFloat(), home["y"].asFloat());
  const Json::Value& cabinet = Entry(endRoom, "Sink Cabinet")["Transform"]["position"];
  EXPECT_EQ(end["y"].asFloat(), cabinet["y"].asFloat()) << "the basin stands on its cabinet";
}

TEST(EndingData, TheClosingScreenHasExactlyFourLinesAndTheyFitTheirBoxes) {
  const Json::Value ending = Level("Ending");
  int texts = 0;
  // rfind with position 0 can match only at the start of the name, so it works as a starts-with
  // test.
  for (const Json::Value& entry : ending["GameObjects"])
    if (entry["Name"].asString().rfind("Text", 0) == 0) ++texts;
  EXPECT_EQ(texts, Ending::kLineCount);

  Graphics graphics(std::make_unique<NullDevice>(), false, "");
  // The face the asset pipeline copies in as the font "typewriter".
  ASSERT_TRUE(graphics.LoadFont(std::string(OSTRELS_SOURCE_DIR) + "/data/fonts/CourierPrime.otf", "typewriter"));
  // All four lines are measured in the box of Text0.
  const Json::Value& entry = Entry(ending, "Text0");
  GameObject box("Text0", 1);
  auto* transform = new Transform();
  box.AddComponent(transform);
  transform->Serialize(Json::Value(), entry);
  auto* text = new TextRenderer();
  box.AddComponent(text);
  text->Serialize(Json::Value(), entry);
  // The name in the level has to be the one the font was loaded under above, or the line counts
  // below would say nothing about this face.
  ASSERT_EQ(text->font, "typewriter");
  // A control for the loop below: 81 characters must break into two lines, which proves that the
  // box wraps at all. Without it, a layout that never wrapped would pass every one-line check.
  text->text = std::string(40, 'w') + " " + std::string(40, 'w');
  text->Rebuild();
  ASSERT_EQ(text->lines.size(), 2u) << "the box lays out in the real face";
  for (const char* line : Ending::kLines) {
    SCOPED_TRACE(line);
    const std::string said = line;
    // Printable ASCII only, 32 to 126. The bytes of a multi-byte UTF-8 character are 128 or more,
    // so a curly quote or a long dash fails here.
    for (unsigned char c : said) EXPECT_TRUE(c >= 32 && c < 127);
    text->text = said;
    text->Rebuild();
    EXPECT_EQ(text->lines.size(), 1u) << "one display line each";
  }
}

}  // namespace
