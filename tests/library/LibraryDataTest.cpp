// The library's level files as the scripts need them: the fixed names each script looks
// up, the file order the start rules rely on (the hero before the record, the areas
// before the text box), the note pool as the only "Note" objects of the key room, an
// answer for every area, the hero's first spot in the hall clear of every area, and
// nothing of the library's records in the hospital that leads here.
#include <gtest/gtest.h>
#include <json/json.h>

#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "scripts/narrative/LineTables.h"

namespace {

// Checks the level files as plain JSON, without building game objects or merging archetypes. The
// tests read a level by name, mostly turn it into the list of its object names in file order, and
// compare positions in that list. A missing name has position -1, so one comparison can check
// order and presence together.
const std::string kLevels = std::string(OSTRELS_SOURCE_DIR) + "/data/Levels/";

// JsonCpp's stream operator throws on text it cannot parse, so a file that is not there fails the
// test that asked for it.
Json::Value ReadLevel(const std::string& level) {
  std::ifstream in(kLevels + level + ".json");
  Json::Value root;
  in >> root;
  return root;
}

// Every object gives one entry, even one without a name, so an index here is also the object's
// place in "GameObjects".
std::vector<std::string> Names(const Json::Value& level) {
  std::vector<std::string> names;
  for (const Json::Value& o : level["GameObjects"]) names.push_back(o["Name"].asString());
  return names;
}

// The match is exact and the first one counts; -1 means absent.
int IndexOf(const std::vector<std::string>& names, const std::string& name) {
  for (size_t i = 0; i < names.size(); ++i)
    if (names[i] == name) return static_cast<int>(i);
  return -1;
}

// An object without a "Behaviour" block yields an empty string, which matches no script name.
std::string Script(const Json::Value& o) { return o["Behaviour"]["Script"].asString(); }

// These five must hold both the hero and the record; kAll repeats them and adds the other levels.
const char* const kWaking[] = {"Library_1", "Library_2", "Library_3", "Library_2_After", "Library_1_After"};
const char* const kAll[] = {"Library_1", "Library_2", "Library_3", "Library_2_Somnel_Orig", "Library_1_Somnel",
                            "Library_basement", "Library_2_Somnel", "Library_3_Somnel", "Library_Roof",
                            "Library_2_After", "Library_1_After"};

TEST(LibraryData, TheHeroComesBeforeTheRecordAndTheAreasBeforeTheTextBox) {
  for (const char* level : kWaking) {
    const std::vector<std::string> names = Names(ReadLevel(level));
    EXPECT_LT(IndexOf(names, "Player"), IndexOf(names, "Lib_Data")) << level;
    // Needed beside the line above: a missing hero has index -1 and would pass as coming first. A
    // missing record fails there already, since no index is below -1.
    EXPECT_GE(IndexOf(names, "Player"), 0) << level;
  }
  for (const char* level : kAll) {
    const Json::Value file = ReadLevel(level);
    const int box = IndexOf(Names(file), "Text Manager");
    // A level without a text box has no order to keep.
    if (box < 0) continue;
    int i = 0;
    for (const Json::Value& o : file["GameObjects"]) {
      const std::string script = Script(o);
      if (script == "EventTrigger" || script == "Exitor_Preventor" || script == "Dialogue_Trigger") {
        EXPECT_LT(i, box) << level << " " << o["Name"].asString();
      }
      // Counts every object, whatever its script, so that `i` stays comparable with `box`.
      ++i;
    }
  }
}

TEST(LibraryData, EveryNameTheScriptsLookUpIsThere) {
  std::map<std::string, std::vector<std::string>> wanted = {
      {"Library_basement", {"TileManager", "SpawnPosTiles", "Basement_Key_Event", "LevelTransitor", "Lib_Data"}},
      {"Library_1_Somnel", {"Door_Event", "Ghost_Event", "Node0", "Node1", "Node2", "Stairs_Trigger",
                            "Basement_Trigger", "Room Exitor Library_basement", "Event Manager"}},
      {"Library_2_Somnel", {"LevelManager", "Clue1", "Clue2", "Chair_2", "Chair_3", "Chair_5", "Blockage_Trigger0",
                            "Blockage_Trigger1", "Blockage_Trigger2", "Jukebox0_Event", "Jukebox1_Event",
                            "Jukebox2_Event"}},
      {"Library_3_Somnel", {"Lib_Puzzal_Manager", "Gate", "Blockage_Trigger", "Book_0"}},
      {"Library_Roof", {"BGcomic", "block1", "block2", "block3", "SoundManager", "LevelTransitor"}},
      {"Library_2", {"Read_Event", "Pp_sit", "my_book", "SleepAnim", "Block", "Blockplayer", "Chair_8"}},
      {"Library_2_After", {"LibAfter_Manager", "Papersbook", "Read_Event", "Clue"}},
      {"Library_1_After", {"Checkout_Event", "Book", "Detector_Trigger", "Detector_Event", "Door Sensor"}},
      {"Library_3", {"Book_Green_Event"}},
  };
  // The numbered names are built here: Tile_0 to Tile_22, then Switch0 to Switch10, and six each
  // of the book triggers and panels.
  for (int k = 0; k < 23; ++k) wanted["Library_basement"].push_back("Tile_" + std::to_string(k));
  for (int k = 0; k < 11; ++k) wanted["Library_2_Somnel"].push_back("Switch" + std::to_string(k));
  for (int k = 0; k < 6; ++k) {
    wanted["Library_3_Somnel"].push_back("Book_Trigger_" + std::to_string(k));
    wanted["Library_Roof"].push_back("panel" + std::to_string(k));
  }
  // Starts at 1 because Book_0 is in the list above.
  for (int k = 1; k < 6; ++k) wanted["Library_3_Somnel"].push_back("Book_" + std::to_string(k));
  for (const auto& [level, names] : wanted) {
    const std::vector<std::string> have = Names(ReadLevel(level));
    for (const std::string& name : names) EXPECT_GE(IndexOf(have, name), 0) << level << ": " << name;
  }
}

TEST(LibraryData, OnlyTheNotePoolIsNamedNoteInTheKeyRoom) {
  std::vector<std::string> notes;
  for (const std::string& name : Names(ReadLevel("Library_2_Somnel")))
    if (name.find("Note") != std::string::npos) notes.push_back(name);
  // Compares names, number and file order at once. The search above takes "Note" anywhere in a
  // name, so any other object with that word in its name fails here.
  EXPECT_EQ(notes, (std::vector<std::string>{"Note0", "Note1", "Note2", "Note3", "Note4", "Note5"}));
  // The notes come after the keys: a spawned note takes its key's depth.
  const std::vector<std::string> names = Names(ReadLevel("Library_2_Somnel"));
  // The last key against the first note is enough only while each group stands together in
  // numbered order.
  EXPECT_LT(IndexOf(names, "Switch10"), IndexOf(names, "Note0"));
  int nodes = 0;
  for (const std::string& name : Names(ReadLevel("Library_1_Somnel")))
    nodes += name.find("Node") != std::string::npos ? 1 : 0;
  // Together with the name test above, which asks for Node0, Node1 and Node2, this leaves room for
  // no fourth.
  EXPECT_EQ(nodes, 3) << "only the ghost's path is named Node";
}

// An area with nothing to show would do nothing when X is pressed.
TEST(LibraryData, EveryAreaHasAnEventALineOrAKeyOfItsTable) {
  for (const char* level : kAll) {
    const Json::Value file = ReadLevel(level);
    const std::vector<std::string> names = Names(file);
    const std::map<std::string, std::string> table = LineTables::LinesFor(level);
    for (const Json::Value& o : file["GameObjects"]) {
      if (Script(o) != "EventTrigger") continue;
      const std::string name = o["Name"].asString();
      // Cuts the name at the suffix: "Blockage_Trigger2" becomes "Blockage", which is then looked
      // for as "Blockage_Event" or as a key of the table. A name without either suffix stays
      // whole, as substr then gets npos.
      std::string key = name.substr(0, name.find("_Interaction"));
      key = key.substr(0, key.find("_Trigger"));
      const bool event = IndexOf(names, key + "_Event") >= 0;
      const bool line = o.isMember("TextData") && !o["TextData"]["text"].asString().empty();
      // One of the three answers is enough.
      EXPECT_TRUE(event || line || table.count(key)) << level << ": " << name;
    }
  }
}

TEST(LibraryData, TheHerosFirstSpotInTheHallTouchesNoArea) {
  const Json::Value file = ReadLevel("Library_1");
  float x = 0, y = 0;
  for (const Json::Value& o : file["GameObjects"])
    if (o["Name"] == "Player") {
      x = o["Transform"]["position"]["x"].asFloat();
      // The file counts y downwards, so it is negated here and for the other boxes to have y up.
      y = -o["Transform"]["position"]["y"].asFloat();
    }
  // The feet box: 60 x 30, its centre 60 below the hero's.
  const float left = x - 30, right = x + 30, bottom = y - 75, top = y - 45;
  for (const Json::Value& o : file["GameObjects"]) {
    // Every other object with a box is tested, not just those with an area's script, so furniture
    // put on this spot fails too.
    if (!o.isMember("BoxCollider") || o["Name"] == "Player") continue;
    const float ox = o["Transform"]["position"]["x"].asFloat(), oy = -o["Transform"]["position"]["y"].asFloat();
    const float hw = o["BoxCollider"]["xScale"].asFloat() / 2, hh = o["BoxCollider"]["yScale"].asFloat() / 2;
    // The offset also counts downwards: file y 200 with yOff 20 puts the centre at -220.
    const float cy = oy - o["BoxCollider"]["yOff"].asFloat();
    const bool overlap = left < ox + hw && right > ox - hw && bottom < cy + hh && top > cy - hh;
    EXPECT_FALSE(overlap) << o["Name"].asString();
  }
}

TEST(LibraryData, TheHospitalCarriesNoLibraryRecordIn) {
  std::ifstream in(kLevels + "Hospital.json");
  // The stream is opened only to see whether the file exists; without this ReadLevel would throw
  // instead of the test being skipped.
  if (!in) GTEST_SKIP() << "no hospital yet";
  const std::vector<std::string> names = Names(ReadLevel("Hospital"));
  // A negative index means the name is absent. Only the exact name counts, so "Clue1" would not
  // fail the next line.
  EXPECT_LT(IndexOf(names, "Lib_Data"), 0);
  EXPECT_LT(IndexOf(names, "Clue"), 0);
}

}  // namespace
