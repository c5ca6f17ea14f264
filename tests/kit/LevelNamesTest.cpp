// The level names the scripts use against the game's level list: a name typed wrong
// would make a table row or a room rule silently never match.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "scripts/kit/LevelNames.h"
#include "tests/support/LevelList.h"

namespace {

// Levels the scripts already name whose chapter may not have built them yet: they may be
// missing from the level list. A chapter that adds one takes it off here, so that the
// name is checked from then on.
const std::set<std::string> kNotYetBuilt = {
};

// Names the rules test that no level has, nor ever will.
const std::set<std::string> kNoLevel = {"VentRoom_After"};

std::set<std::string> LevelList() {
  const std::vector<std::string> names = ReadLevelList("data");
  return {names.begin(), names.end()};
}

TEST(LevelNames, EveryNameIsALevelOfTheList) {
  const std::set<std::string> list = LevelList();
  ASSERT_FALSE(list.empty());
  for (const char* name : levels::kAll) {
    if (kNoLevel.count(name)) {
      EXPECT_EQ(list.count(name), 0u) << name << " is a level now: take it off kNoLevel";
    } else if (!kNotYetBuilt.count(name)) {
      EXPECT_EQ(list.count(name), 1u) << name << " is not in data/Levels/LevelList.json";
    }
  }
}

TEST(LevelNames, EveryLevelOfTheListHasItsName) {
  const std::set<std::string> named(std::begin(levels::kAll), std::end(levels::kAll));
  for (const std::string& level : LevelList())
    EXPECT_EQ(named.count(level), 1u) << level << " has no constant in scripts/kit/LevelNames.h";
}

TEST(LevelNames, NamesAreDistinct) {
  const std::set<std::string> named(std::begin(levels::kAll), std::end(levels::kAll));
  EXPECT_EQ(named.size(), std::size(levels::kAll));
}

TEST(LevelNames, TheTestListsNameOnlyKnownLevels) {
  const std::set<std::string> named(std::begin(levels::kAll), std::end(levels::kAll));
  for (const std::string& name : kNotYetBuilt) EXPECT_EQ(named.count(name), 1u) << name;
  for (const std::string& name : kNoLevel) EXPECT_EQ(named.count(name), 1u) << name;
}

}  // namespace
