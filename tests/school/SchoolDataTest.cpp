// The school's six first-visit level files against what their scripts need: partners, cast,
// panels and occluders by name, the lines the scripts show, an answer for every inspect
// area, one-shot animations where a script waits for the end, no body on what a script
// moves, the vent room's interface above the dimming, switch boxes a character fits in,
// the order of areas before the text box, and each hero starting inside his trigger.
#include <gtest/gtest.h>
#include <json/reader.h>
#include <json/value.h>

#include <fstream>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "scripts/narrative/LineTables.h"

namespace {

// The source directory comes from the build as a string literal, so the tests read the project's
// own data whatever directory they are run from.
const std::string kData = std::string(OSTRELS_SOURCE_DIR) + "/data/";
const std::vector<std::string> kLevels = {"ClassRoom",      "ClassRoom_somnel", "School_Floor_2",
                                          "VentRoom",       "School_Floor_1",   "Courtyard"};

// A file that can't be opened or parsed fails the check with its path, but the function still
// returns. The caller then usually sees an empty value, so look at this failure before any that
// follow from it.
Json::Value Read(const std::string& path) {
  std::ifstream in(kData + path);
  Json::Value value;
  Json::CharReaderBuilder builder;
  std::string error;
  EXPECT_TRUE(Json::parseFromStream(builder, in, &value, &error)) << path << ": " << error;
  return value;
}

// Holds a copy of one level entry and reads it on demand. The getters work on a const value, where
// jsoncpp yields null for an absent member, so an object without a script gives an empty string
// and one without a position gives 0.
struct Object {
  Json::Value entry;
  bool Has(const std::string& component) const {
    for (const Json::Value& c : entry["Components"])
      if (c.asString() == component) return true;
    return false;
  }
  std::string Name() const { return entry["Name"].asString(); }
  std::string Script() const { return entry["Behaviour"]["Script"].asString(); }
  float X() const { return entry["Transform"]["position"]["x"].asFloat(); }
  // Level files store y downwards, so the sign is turned to match the game: 100 in the file is
  // -100 here.
  float Y() const { return -entry["Transform"]["position"]["y"].asFloat(); }
  float Z() const { return entry["Transform"]["position"]["z"].asFloat(); }
};

// Keeps the order of the file, which the test on areas and the text box depends on.
std::vector<Object> Objects(const std::string& level) {
  std::vector<Object> out;
  const Json::Value file = Read("Levels/" + level + ".json");
  for (const Json::Value& entry : file["GameObjects"]) out.push_back({entry});
  return out;
}

// Returns the first match, or null when the name is absent. The pointer refers into the caller's
// vector, so that vector must outlive it and must not be a temporary.
const Object* Find(const std::vector<Object>& objects, const std::string& name) {
  for (const Object& o : objects)
    if (o.Name() == name) return &o;
  return nullptr;
}

bool EndsWith(const std::string& s, const std::string& tail) {
  // The length is compared first: without that, the unsigned subtraction would wrap for a string
  // shorter than the tail.
  return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

// Scripts find their partners by exact name, so a renamed object in a level file breaks them
// without a compile error. This table has to grow with any new partner a script looks up.
TEST(SchoolData, EveryPartnerCastMemberPanelBlockAndOccluderExists) {
  const std::map<std::string, std::vector<std::string>> needed = {
      {"ClassRoom",
       {"CinematicTrigger", "CinematicBorder_1", "CinematicBorder_2", "Teacher", "Wall_extra", "Front Door",
        "LevelTransitor", "Dialogue Trigger_0", "Npc_cinem_0", "Npc_cinem_1", "Npc_cinem_2", "Npc_cinem_3",
        "Npc_cinem_4", "Npc_cinem_5", "NPC1", "NPC2", "NPC3", "NPC4", "npc3_350", "Classroom_trigger", "Flash",
        "Desk_0", "Desk_1", "Desk_2", "Teacher_Desk", "Camera", "Text Manager", "Dialogue Manager"}},
      {"ClassRoom_somnel",
       {"Shelf_Event", "Switch_classroom", "Front Door", "Classroom_Door_Left", "Flash", "Classroom_trigger",
        "School_Data", "Clue", "ClueBG", "Desk_0", "Desk_1", "Desk_2", "Teacher_Desk", "Text Manager",
        "Room Exitor School_Floor_2"}},
      {"School_Floor_2",
       {"Comic_trigger", "BGcomic", "panel0", "panel1", "panel2", "panel3", "panel4", "block", "block1", "Door",
        "Switch0", "Switch1", "Front Door", "306_Event", "Bench_0", "School_Data", "Clue", "ClueBG",
        "Clone Timer", "Clone_Tick", "Room Exitor VentRoom"}},
      {"VentRoom",
       {"BG", "Vent_Switch", "Door_Switch", "LeftVent_Event", "LeftVent_Trigger", "Door_Event", "Door_Trigger",
        "VentDetector", "VentPipe", "MiddleWall", "VentRight", "School_Data", "Clue", "ClueBG", "Clone Timer",
        "Clone_Tick", "Room Exitor School_Floor_2", "Room Exitor School_Floor_1"}},
      {"School_Floor_1",
       {"FinalRoom Door", "Switch0", "Switch1", "Switch2", "Switch3", "Switch4", "Bulb Left 0", "Bulb Left 1",
        "Bulb Left 2", "Bulb Right 0", "Bulb Right 1", "Bulb Right 2", "Flower_Event", "ShoeLocker L",
        "ShoeLocker R", "Wall_1", "School_Data", "Clue", "ClueBG", "Clone Timer", "Clone_Tick",
        "Room Exitor VentRoom", "Room Exitor Courtyard"}},
      {"Courtyard",
       {"Courtyard_trigger", "Flash", "Fountain", "Courtyard Gate", "School_Data", "Clue", "ClueBG",
        "Clone Timer", "Clone_Tick"}},
  };
  for (const auto& [level, names] : needed) {
    const std::vector<Object> objects = Objects(level);
    // The check is not fatal, so one run lists all absent names of all levels.
    for (const std::string& name : names) EXPECT_NE(Find(objects, name), nullptr) << level << ": " << name;
  }
}

TEST(SchoolData, EveryKeyAScriptShowsOrStartsIsInItsLevelsTable) {
  const std::map<std::string, std::vector<std::string>> shown = {
      {"ClassRoom", {"Scene 2"}},
      {"ClassRoom_somnel", {"Front Door", "Back Door", "Hint 1"}},
      {"School_Floor_2", {"Hint 1", "306", "306 open", "Front Door", "C 0"}},
      {"VentRoom", {"Glass Door 1", "Glass Door 2", "Vent"}},
      {"School_Floor_1", {"Key Taken", "Hint 1", "Hint 3", "Hint 4", "Hint 12", "Hint 16", "Hint 20"}},
      {"Courtyard", {"Fountain"}},
  };
  for (const auto& [level, keys] : shown) {
    // Dialogue lines are numbered from 0: a dialogue "A" with a count of 3 needs "A 0", "A 1" and
    // "A 2". The fixed keys in the table above are the ones scripts show one at a time.
    const auto lines = LineTables::LinesFor(level);
    for (const std::string& key : keys) EXPECT_TRUE(lines.count(key)) << level << ": " << key;
    // Every line of every dialogue the level starts.
    for (const SequenceRow& dialogue : LineTables::DialoguesFor(level))
      for (int i = 0; i < dialogue.count; ++i)
        EXPECT_TRUE(lines.count(std::string(dialogue.key) + " " + std::to_string(i))) << level << ": " << dialogue.key;
  }
}

TEST(SchoolData, EveryInspectAreaHasALineATextOrAnEvent) {
  for (const std::string& level : kLevels) {
    const std::vector<Object> objects = Objects(level);
    const auto lines = LineTables::LinesFor(level);
    for (const Object& o : objects) {
      const std::string name = o.Name();
      if (!EndsWith(name, "_Interaction")) continue;
      // Cuts the suffix to get the key: "306_Interaction" becomes "306", which is answered by a
      // line "306", by the area's own TextData or by an object "306_Event". One of the three is
      // enough.
      const std::string key = name.substr(0, name.size() - std::string("_Interaction").size());
      const bool answered = lines.count(key) || o.Has("TextData") || Find(objects, key + "_Event");
      EXPECT_TRUE(answered) << level << ": " << name;
    }
  }
}

TEST(SchoolData, EveryAnimationAScriptWaitsOnPlaysOnce) {
  std::map<std::string, bool> looping;
  const Json::Value list = Read("TextureAnim.json");
  // Maps each animation to its loop flag; an entry without the flag counts as playing once.
  for (const Json::Value& a : list["animations"]) looping[a["name"].asString()] = a["loop"].asBool();
  for (const char* name : {"SwiBtnAnim", "sleep_close", "sleep_open", "white_flash", "vent_open", "glass_door_open",
                           "door_slide", "classroom_door_open", "Clone_Tick"}) {
    // Must come before the next line and must be fatal: operator[] on a map inserts false for an
    // unknown name, so a misspelt animation would pass as one that plays once.
    ASSERT_TRUE(looping.count(name)) << name;
    // A looping animation never reaches an end, so a script waiting for that end would wait
    // forever.
    EXPECT_FALSE(looping[name]) << name;
  }
}

// Scripts set the positions of these objects directly through the Transform, so the rule is that
// no RigidBody may sit on them as well.
TEST(SchoolData, WhatAScriptMovesByItsTransformHasNoBody) {
  const std::map<std::string, std::vector<std::string>> moved = {
      {"ClassRoom", {"Dialogue Trigger_0", "npc3_350_Interaction", "Cinematic_point_0", "Cinematic_point_1",
                     "Cinematic_point_2", "Cinematic_point_3", "Cinematic_point_4"}},
      {"ClassRoom_somnel", {"Front Door", "Classroom_trigger"}},
      {"School_Floor_2", {"Front Door", "panel0", "panel1", "panel2", "panel3", "panel4", "block", "block1"}},
      {"VentRoom", {"Door_Trigger"}},
  };
  for (const auto& [level, names] : moved) {
    const std::vector<Object> objects = Objects(level);
    for (const std::string& name : names) {
      const Object* o = Find(objects, name);
      // Fatal because the pointer is used on the next line; the first absent name therefore ends
      // the test.
      ASSERT_NE(o, nullptr) << level << ": " << name;
      EXPECT_FALSE(o->Has("RigidBody")) << level << ": " << name;
    }
  }
}

TEST(SchoolData, TheVentRoomsInterfaceSitsAboveTheDimming) {
  for (const Object& o : Objects("VentRoom"))
    if (o.entry["UI"].asBool() && o.Has("SpriteRenderer")) {
      // 1000 is the height from which the vent room leaves sprites at full alpha when it dims the
      // rest. Only drawn interface objects are held to it.
      EXPECT_GE(o.Z(), 1000.0f) << o.Name();
    }
}

TEST(SchoolData, EverySwitchBoxHoldsACharacterWellInside) {
  int switches = 0;
  for (const std::string& level : kLevels)
    for (const Object& o : Objects(level)) {
      const std::string script = o.Script();
      // The three scripts that make an object a switch in these levels; other objects are passed
      // over.
      if (script != "FinalSwitch" && script != "Corridor_Switch" && script != "Vent_Switch") continue;
      ++switches;
      // A character's feet box is 60 x 30, so a 120 x 120 switch leaves 30 units on either side
      // and 45 above and below when the feet are centred.
      EXPECT_GE(o.entry["BoxCollider"]["xScale"].asFloat(), 120.0f) << level << ": " << o.Name();
      EXPECT_GE(o.entry["BoxCollider"]["yScale"].asFloat(), 120.0f) << level << ": " << o.Name();
    }
  // Guards the loop itself: if a script were renamed, its switches would be skipped and the checks
  // above would pass on nothing. Adding or removing a switch means changing this number.
  EXPECT_EQ(switches, 10);
}

TEST(SchoolData, InteractionAreasComeBeforeTheTextBoxAndTheCutscene) {
  for (const std::string& level : kLevels) {
    // The start values suit the comparison below: with no area found, -1 is lower than any index,
    // and 1 << 20 is higher than any index a level file will have.
    int lastArea = -1, firstFreer = 1 << 20, index = 0;
    for (const Object& o : Objects(level)) {
      const std::string name = o.Name();
      // The match is case-sensitive: "Door_Trigger" counts as an area, while "Comic_trigger" does
      // not and is caught below by its script.
      if (EndsWith(name, "_Interaction") || EndsWith(name, "_Trigger")) lastArea = index;
      if (name == "Text Manager" || name == "Dialogue Manager" || o.Script() == "CutScene")
        firstFreer = std::min(firstFreer, index);
      ++index;
    }
    // The last area before the first text box or cutscene means that all areas come before all of
    // those.
    EXPECT_LT(lastArea, firstFreer) << level;
  }
  // The corridor's hero comes before its comic, so one logic step cannot both end the
  // comic on Escape and open the pause screen.
  const std::vector<Object> corridor = Objects("School_Floor_2");
  // Indexes are positions in the file, the same order the rule above relies on.
  int hero = -1, comic = -1;
  for (size_t i = 0; i < corridor.size(); ++i) {
    if (corridor[i].Name() == "Player") hero = static_cast<int>(i);
    if (corridor[i].Name() == "Comic_trigger") comic = static_cast<int>(i);
  }
  EXPECT_LT(hero, comic);
}

TEST(SchoolData, EachHeroStartsInsideHisLevelsTrigger) {
  const std::map<std::string, std::string> triggers = {
      {"ClassRoom", "CinematicTrigger"}, {"ClassRoom_somnel", "Classroom_trigger"}, {"School_Floor_2", "Comic_trigger"}};
  for (const auto& [level, trigger] : triggers) {
    const std::vector<Object> objects = Objects(level);
    const Object* hero = Find(objects, "Player");
    const Object* area = Find(objects, trigger);
    // Both are needed below, so a level lacking either one stops here with its name.
    ASSERT_TRUE(hero && area) << level;
    // The feet box (60 x 30, 60 below the centre) inside the trigger's box.
    const float fx = hero->X(), fy = hero->Y() - 60.0f;
    const Json::Value& box = area->entry["BoxCollider"];
    // The offset's y is subtracted for the same reason Y() negates: in the file it points down. An
    // offset of 20 puts the centre 20 lower.
    const float cx = area->X() + box["xOff"].asFloat(), cy = area->Y() - box["yOff"].asFloat();
    const float hw = box["xScale"].asFloat() / 2, hh = box["yScale"].asFloat() / 2;
    // All four edges of the feet box must lie inside, and touching the border is allowed. With a
    // trigger 240 wide centred on x 0, the hero's x may run from -90 to 90.
    EXPECT_TRUE(fx - 30 >= cx - hw && fx + 30 <= cx + hw && fy - 15 >= cy - hh && fy + 15 <= cy + hh) << level;
  }
}

}  // namespace
