// ReadLevelList: the list read with the engine's own JSON reader.
#include "tests/support/LevelList.h"

#include <gtest/gtest.h>
#include <json/value.h>

#include "objects/JsonRead.h"

std::vector<std::string> ReadLevelList(const std::string& dataDir) {
  Json::Value list;
  std::string error;
  const std::string path = dataDir + "/Levels/LevelList.json";
  EXPECT_EQ(JsonRead::ParseFile(path, list, error), JsonRead::FileResult::Ok) << path << ": " << error;
  std::vector<std::string> names;
  for (const Json::Value& row : list["List"]) names.push_back(row["Name"].asString());
  return names;
}
