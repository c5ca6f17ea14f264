// The level-name rule every per-level table uses: exact names compare whole and with
// their case, parts anywhere in the name, and a rule of several tests takes any of them.
#include <gtest/gtest.h>

#include "scripts/kit/LevelNames.h"
#include "scripts/kit/LevelRule.h"

namespace {

// One question put to one rule; `what` only labels the row in a failure message.
struct Case {
  const char* what;
  LevelRule rule;
  const char* level;
  bool matches;
};

TEST(LevelRule, EachTestAndTheirUnion) {
  // Rows come in pairs or threes that differ in one point, so a failure tells which part of the
  // rule broke. ContainsNot needs its first part and forbids its second: Library_2_After passes,
  // Library_1_Somnel has both parts and Hospital has neither. ClassRoom_somnel, with its small s,
  // is missed both by the exact ClassRoom and by the part "_Somnel". A braced list of rules is
  // their union, and with nothing in it there is no test to pass, so it matches no level; Every is
  // the one to use for all levels, and it takes even an empty name.
  const Case cases[] = {
      {"exact", LevelRule::Exact(levels::kClassRoom), "ClassRoom", true},
      {"exact is whole", LevelRule::Exact(levels::kClassRoom), "ClassRoom_somnel", false},
      {"exact keeps case", LevelRule::Exact(levels::kClassRoom), "classroom", false},
      {"contains at the start", LevelRule::Contains("Home"), "Home_Room", true},
      {"contains inside", LevelRule::Contains("_Somnel"), "Library_2_Somnel_Orig", true},
      {"contains keeps case", LevelRule::Contains("_Somnel"), "ClassRoom_somnel", false},
      {"contains-not", LevelRule::ContainsNot("Library", "Somnel"), "Library_2_After", true},
      {"contains-not excludes", LevelRule::ContainsNot("Library", "Somnel"), "Library_1_Somnel",
       false},
      {"contains-not needs the part", LevelRule::ContainsNot("Library", "Somnel"), "Hospital",
       false},
      {"one of, first", LevelRule::OneOf({levels::kDungeonD, levels::kDungeonFinal}), "Dungeon_D",
       true},
      {"one of, second", LevelRule::OneOf({levels::kDungeonD, levels::kDungeonFinal}),
       "Dungeon_Final", true},
      {"one of, neither", LevelRule::OneOf({levels::kDungeonD, levels::kDungeonFinal}),
       "Dungeon_A_B", false},
      {"union, by part",
       {LevelRule::Contains("Home"), LevelRule::Exact(levels::kVentRoomAfter)},
       "Home_Living",
       true},
      {"union, by name",
       {LevelRule::Contains("Home"), LevelRule::Exact(levels::kVentRoomAfter)},
       "VentRoom_After",
       true},
      {"union, neither",
       {LevelRule::Contains("Home"), LevelRule::Exact(levels::kVentRoomAfter)},
       "VentRoom",
       false},
      {"every level", LevelRule::Every(), "Menu", true},
      {"every level, even no name", LevelRule::Every(), "", true},
      {"an empty union matches nothing", LevelRule{}, "Menu", false},
  };
  for (const Case& c : cases)
    EXPECT_EQ(c.rule.Matches(c.level), c.matches) << c.what << ": " << c.level;
}

}  // namespace
