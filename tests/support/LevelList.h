// The level names of a data tree's level list, for tests that go over every level.
#pragma once
#include <string>
#include <vector>

// The names in dataDir/Levels/LevelList.json, in order; a list that cannot be read fails
// the test and gives none.
std::vector<std::string> ReadLevelList(const std::string& dataDir);
