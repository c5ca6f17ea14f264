// The line tables and dialogue lists as data: against the level files (every line and
// dialogue a level's triggers ask for is there), the exact keys of every table, the
// lines whose wording is fixed, and that every dialogue's lines exist with the count it
// plays.
#include <gtest/gtest.h>
#include <json/value.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "scripts/kit/LevelNames.h"
#include "scripts/narrative/LineTables.h"
#include "tests/support/Dump.h"
#include "tests/support/FixtureTree.h"
#include "tests/support/GameProcess.h"
#include "tests/support/LevelList.h"

namespace {

// Each level of the list as the game builds it (the real factory, archetypes merged):
// every interaction that shows its line by key finds it in the level's table, unless an
// event of the level answers it, and every dialogue trigger names a dialogue the level has.
TEST(LineTables, EveryLevelFindsTheLinesAndDialoguesItsTriggersAskFor) {
  // The tree only holds the dump files. The list of levels comes from the game's own "data"
  // folder.
  FixtureTree scratch;
  for (const std::string& level : ReadLevelList("data")) {
    SCOPED_TRACE(level);
    const std::string path = scratch.Path(level + ".dump.json");
    // Each level gets its own headless process and its own dump file, so no state carries over
    // from one level to the next.
    const GameResult run = GameProcess::Run(
        {"--headless", "--start-level", level, "--frames", "2", "--dump", path});
    // A level that fails to start is recorded without ending the test: its dump is not read, and
    // the remaining levels are still checked.
    if (run.status != 0) {
      ADD_FAILURE() << "the level does not start: " << run.err;
      continue;
    }
    const Json::Value d = dump::Read(path);
    std::set<std::string> events;
    // Collected before the objects are walked, because an interaction is excused from having a
    // line by looking up its key here.
    for (const Json::Value& name : dump::Field(d, "Event Manager", "events"))
      events.insert(name.asString());
    const std::map<std::string, std::string> lines = LineTables::LinesFor(level);
    // Dialogue indices count from zero, so the size is the first invalid index: with three
    // dialogues 0, 1 and 2 pass. In a level with none, any dialogue trigger fails.
    const size_t dialogues = LineTables::DialoguesFor(level).size();
    for (const Json::Value& object : d["objects"]) {
      const std::string name = object["name"].asString();
      // Needs a pass of its own before the scripts are looked at: TextData may come after the
      // Behaviour in the component array, and an object that carries its text is exempt from the
      // key lookup.
      bool ownText = false;
      for (const Json::Value& component : object["components"])
        ownText |= component["type"] == "TextData";
      for (const Json::Value& component : object["components"]) {
        if (component["type"] != "Behaviour") continue;
        const Json::Value& fields = component["fields"];
        if (component["script"] == "EventTrigger" && !ownText) {
          const std::string key = fields["key"].asString();
          // An event answers a key when its name is the key plus "_Event", so "Flower" would be
          // answered by "Flower_Event" and then needs no line.
          if (!events.count(key + "_Event")) {
            EXPECT_EQ(lines.count(key), 1u) << name << ": no line \"" << key << "\"";
          }
        }
        if (component["script"] == "Dialogue_Trigger") {
          EXPECT_LT(fields["dialogueIndex"].asUInt(), dialogues) << name;
        }
      }
    }
  }
}

// Where rules make levels share a table, and names that get none.
TEST(LineTables, LevelsShareTablesAsTheirRulesSay) {
  // Each pair is a level and another level whose table it must equal.
  const std::pair<const char*, const char*> same[] = {
      {"Home_Living_Somnel", "Home_Room"},  // "Home" anywhere in the name
      {"Home_Living_Somnel_End", "Home_Room"},
      {"Home_Room_End", "Home_Room"},
      {"Library_basement", "Library_1_Somnel"},
      {"Library_2_After", "Library_1"},  // "Library" without "Somnel"
      {"Library_Roof", "Library_1"},
      {"Dungeon_Final", "Dungeon_D"},
  };
  for (const auto& [level, like] : same) {
    // Checked apart from the equality below, since two names without a table would both give an
    // empty map and compare equal.
    EXPECT_FALSE(LineTables::LinesFor(level).empty()) << level;
    EXPECT_EQ(LineTables::LinesFor(level), LineTables::LinesFor(like)) << level;
  }
  // Every dream library has a table of its own, not the waking library's.
  EXPECT_NE(LineTables::LinesFor("Library_2_Somnel"), LineTables::LinesFor("Library_1"));
  const char* none[] = {"Menu", "SplashScreen", "School_Basement_somnel",
                        "classroom"};  // names compare exactly, case included
  for (const char* level : none) EXPECT_TRUE(LineTables::LinesFor(level).empty()) << level;
}

// Keys as the tables list them; "A:3" stands for "A 0", "A 1" and "A 2".
struct TableKeys {
  const char* level;
  std::vector<std::string> keys;
};

// Turns the short spec into the full key set. Being a set, it ignores the order in which keys are
// written and folds repeats together.
std::set<std::string> Expand(const std::vector<std::string>& spec) {
  std::set<std::string> keys;
  for (const std::string& k : spec) {
    // The last colon splits the prefix from the count, and what follows it must start with a
    // number or std::stoi throws. A key containing a colon therefore can't be listed literally.
    const size_t colon = k.rfind(':');
    if (colon == std::string::npos) {
      keys.insert(k);
      continue;
    }
    const int count = std::stoi(k.substr(colon + 1));
    // "Scene1:2" gives "Scene1 0" and "Scene1 1". The space is added here, so the prefix is
    // written without it.
    for (int i = 0; i < count; ++i) keys.insert(k.substr(0, colon) + " " + std::to_string(i));
  }
  return keys;
}

// Both ends are included, and the number is appended as it is: Range("30", 1, 8) gives "301" to
// "308". A prefix that needs a space must bring it, as "Notice Board " does.
std::vector<std::string> Range(const std::string& prefix, int from, int to) {
  std::vector<std::string> keys;
  for (int i = from; i <= to; ++i) keys.push_back(prefix + std::to_string(i));
  return keys;
}

// The first list is taken by value, so the caller's copy stays unchanged and calls can be nested.
std::vector<std::string> Join(std::vector<std::string> a, const std::vector<std::string>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

TEST(LineTables, EveryTableHasExactlyItsKeys) {
  const std::vector<std::string> lockers = Range("30", 1, 8);
  const TableKeys tables[] = {
      {"Home_Room",
       {"Bed", "Table", "Clothes", "Sports Bag", "Wardrobe", "Volleyball", "School Bag", "Weights",
        "Sofa Left", "Sofa Right", "Clock", "Lamp", "TV", "Exit Home", "Sink", "Sink Done",
        "ToiletBowl", "Bathtub", "After Change", "A:3", "B:4", "scene:4"}},
      {"ClassRoom",
       {"Front Door", "Back Door", "NPC1", "NPC2", "npc3_350", "Scene 2", "A:3", "B:2", "C:2",
        "Scene1:2"}},
      {"ClassRoom_somnel", {"Front Door", "Back Door", "Hint 1", "A:3"}},
      {"School_Floor_2",
       Join(Join({"Left Door", "Right Door", "Class_Cupboard", "Flower"}, lockers),
            {"306 open", "Toilet Sign", "Male Toilet", "Female Toilet", "No Enter", "Hint 1",
             "Front Door", "A:1", "B:2", "C:1"})},
      {"School_Floor_2_After",
       Join(Join({"Class_Cupboard", "Flower", "Right Door", "Left Door"}, lockers),
            {"no class", "class", "A:1"})},
      {"VentRoom", {"Glass Door 1", "Glass Door 2", "Vent", "A:3"}},
      {"School_Floor_1",
       Join(Join(Range("Notice Board ", 1, 6),
                 {"Flower", "Best Bench", "Bench 1", "Bench 2", "Trophy Cabinet", "Front Door",
                  "Key Taken", "Stairs"}),
            Join(Range("Shoe Locker ", 0, 3),
                 {"Hint 1", "Hint 3", "Hint 4", "Hint 12", "Hint 16", "Hint 20", "A:1", "B:1",
                  "Key:3"}))},
      {"Courtyard", {"Fountain", "A:1", "B:3"}},
      {"Hospital", {"A:4"}},
      {"Library_1_Somnel",
       {"GottenKey", "DroppedKey", "Key Taken", "No Key", "Stuck", "A:3", "B:5", "C:1"}},
      {"Library_1",
       {"BookNotFound", "BookEmpty", "Searched", "Found", "LibAfter:3", "Checkout:1", "Detector:3"}},
      {"Library_2_Somnel_Orig", {"A:3"}},
      {"Library_2_Somnel", {"A:2"}},
      {"Library_3_Somnel", {"A:2"}},
      {"School_Floor_1_After", {"no class", "class", "A:1"}},
      {"ClassRoom_somnel_After", {"A:2", "B:1", "C:1", "bully:2"}},
      {"Dungeon_A_B", {"Stairs", "A:2"}},
      {"Dungeon_D", {"NoEntry"}},
      {"Courtyard_After", {"Stairs", "bosstaunt:4", "cagedfriend:4", "Scene:4", "Scene2:2"}},
      {"ClassRoom_Past", {"pastbully:3"}},
  };
  // The loop below visits just the levels named above, so this count is what makes a newly added
  // table fail until its keys are listed here.
  ASSERT_EQ(std::size(tables), LineTables::LineTableRows().size());
  for (const TableKeys& t : tables) {
    std::set<std::string> actual;
    for (const auto& [key, line] : LineTables::LinesFor(t.level)) actual.insert(key);
    // Set equality fails both for a missing key and for an extra one.
    EXPECT_EQ(actual, Expand(t.keys)) << t.level;
  }
}

TEST(LineTables, EveryLineIsWrittenInPlainAsciiInAtMostThreeDisplayLines) {
  // Walks the raw rows instead of asking by level name, so a row is checked even if a map would
  // fold it into another with the same key.
  for (const LineTables::LineTableRow& row : LineTables::LineTableRows()) {
    for (size_t i = 0; i < row.count; ++i) {
      const std::string key = row.rows[i].key;
      const std::string text = row.rows[i].text;
      SCOPED_TRACE(std::string(row.name) + " / " + key);
      EXPECT_FALSE(text.empty());
      // Line breaks and codes 32 to 126 pass, so tabs and carriage returns fail. The unsigned type
      // makes a failing byte print as 128 to 255, not as a negative number.
      for (unsigned char c : text) EXPECT_TRUE(c == '\n' || (c >= 32 && c < 127)) << int(c);
      EXPECT_NE(text.front(), '\n');
      EXPECT_NE(text.back(), '\n');
      EXPECT_EQ(text.find("\n\n"), std::string::npos);
      // Two breaks make three display lines.
      EXPECT_LE(std::count(text.begin(), text.end(), '\n'), 2);
      // Searching backwards from position 0 can match only at the start, which makes this a prefix
      // test.
      if (key.rfind("Hint ", 0) == 0) {
        EXPECT_EQ(text.rfind("Hint: ", 0), 0u);
      }
    }
  }
}

TEST(LineTables, TheFixedLinesAreKeptWordForWord) {
  struct Fixed {
    const char* level;
    const char* key;
    const char* text;
  };
  std::vector<Fixed> fixed = {
      {"Home_Room", "A 2", "Use the Arrow keys to move."},
      {"School_Floor_2", "C 0", "Press Space to clone and to toggle between you and your clone."},
      {"School_Floor_1", "Hint 16", "Hint: All switches will reset if the sequence is wrong."},
  };
  // Fixed stores bare pointers, so these must be literals: the strings that Range builds would be
  // gone before the comparison.
  static const char* const kLockers[] = {"301", "302", "303", "304", "305", "306", "307", "308"};
  for (const char* locker : kLockers) fixed.push_back({"School_Floor_2", locker, locker});
  // Indexing the returned map with a missing key yields an empty string, so an absent line shows
  // up as a mismatch instead of an exception.
  for (const Fixed& f : fixed) EXPECT_EQ(LineTables::LinesFor(f.level)[f.key], f.text) << f.key;
}

struct DialogueCase {
  const char* level;
  // Key and line count of each dialogue. Order matters, because triggers refer to a dialogue by
  // its index.
  std::vector<std::pair<std::string, int>> sequences;
};

TEST(DialogueList, EachLevelGetsItsSequencesInIndexOrder) {
  // Sharing a line table does not mean sharing dialogues: Home_Living_Somnel has the lines of
  // Home_Room but plays "B" where Home_Room plays "A".
  const DialogueCase cases[] = {
      {"Home_Room", {{"A", 3}}},
      {"ClassRoom", {{"A", 3}, {"B", 2}, {"C", 2}, {"Scene1", 2}}},
      {"ClassRoom_somnel", {{"A", 3}}},
      {"School_Floor_2", {{"A", 1}, {"B", 2}, {"C", 1}}},
      {"VentRoom", {{"A", 3}}},
      {"School_Floor_1", {{"A", 1}, {"B", 1}, {"Key", 3}}},
      {"Courtyard", {{"A", 1}, {"B", 3}}},
      {"Hospital", {{"A", 4}}},
      {"Library_2_Somnel_Orig", {{"A", 3}}},
      {"Library_basement", {{"A", 3}, {"C", 1}}},
      {"Library_1_Somnel", {{"B", 5}}},
      {"Library_2_Somnel", {{"A", 2}}},
      {"Library_3_Somnel", {{"A", 2}}},
      {"Home_Living_Somnel", {{"B", 4}}},
      {"School_Floor_1_After", {{"A", 1}}},
      {"School_Floor_2_After", {{"A", 1}}},
      {"ClassRoom_somnel_After", {{"A", 2}, {"B", 1}, {"C", 1}, {"bully", 2}}},
      {"Dungeon_A_B", {{"A", 2}}},
      {"Courtyard_After", {{"Scene", 4}, {"Scene2", 2}, {"cagedfriend", 4}, {"bosstaunt", 4}}},
      {"Library_2_After", {{"LibAfter", 3}, {"Checkout", 1}, {"Detector", 3}}},
      {"Library_1_After", {{"LibAfter", 3}, {"Checkout", 1}, {"Detector", 3}}},
      {"ClassRoom_Past", {{"pastbully", 3}}},
      {"Home_Living", {}},  // exact names: no "contains" here
      {"Library_1", {}},
      {"Menu", {}},
  };
  for (const DialogueCase& c : cases) {
    std::vector<std::pair<std::string, int>> actual;
    // Copied into pairs so that whole lists compare at once, keys by content and in order.
    for (const SequenceRow& row : LineTables::DialoguesFor(c.level)) actual.emplace_back(row.key, row.count);
    EXPECT_EQ(actual, c.sequences) << c.level;
  }
}

TEST(DialogueList, EveryDialogueHasItsLinesAndNoMore) {
  for (const std::string level : levels::kAll) {
    const std::map<std::string, std::string> lines = LineTables::LinesFor(level);
    for (const SequenceRow& row : LineTables::DialoguesFor(level)) {
      for (int i = 0; i < row.count; ++i)
        EXPECT_TRUE(lines.count(std::string(row.key) + " " + std::to_string(i)))
            << level << " " << row.key << " " << i;
      // The key just past the end must be absent: "A" with count 3 needs "A 0" to "A 2", and an "A
      // 3" would be a line the dialogue never reaches.
      EXPECT_FALSE(lines.count(std::string(row.key) + " " + std::to_string(row.count)))
          << level << " " << row.key;
    }
  }
}

}  // namespace
