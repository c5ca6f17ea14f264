// Every input that ever made a fuzz target fail (tools/fuzzing/regressions/<target>/),
// run through the same reader in the unit tests: each is answered, none crashes or hangs.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/Settings.h"
#include "objects/JsonRead.h"
#include "platform/ReplayInput.h"

namespace {

std::vector<std::string> Inputs(const std::string& target) {
  std::vector<std::string> paths;
  const std::string dir = std::string(OSTRELS_SOURCE_DIR) + "/tools/fuzzing/regressions/" + target;
  for (const auto& e : std::filesystem::directory_iterator(dir)) paths.push_back(e.path().string());
  return paths;
}

TEST(FuzzRegressions, JsonInputsAreParsedOrReportedUnparsable) {
  const std::vector<std::string> inputs = Inputs("json");
  ASSERT_FALSE(inputs.empty());
  for (const std::string& path : inputs) {
    Json::Value value;
    std::string error;
    const JsonRead::FileResult result = JsonRead::ParseFile(path, value, error);
    EXPECT_NE(result, JsonRead::FileResult::CannotOpen) << path;
    if (result == JsonRead::FileResult::Unparsable) {
      EXPECT_FALSE(error.empty()) << path;
    }
    JsonRead::Float(value, "x");
    JsonRead::Int(value, "start");
  }
}

TEST(FuzzRegressions, ReplayInputsAreLoadedOrRefusedWithTheirLine) {
  for (const std::string& path : Inputs("replay")) {
    ReplayInput replay;
    std::string error;
    if (!replay.Load(path, error)) {
      EXPECT_NE(error.find(path + ":"), std::string::npos) << error;
    }
  }
}

TEST(FuzzRegressions, SettingsInputsAreRead) {
  for (const std::string& path : Inputs("settings")) {
    const Settings s = Settings::Read(path);
    EXPECT_GT(s.windowsX, 0) << path;
  }
}

}  // namespace
