// Every input that ever made a fuzz target fail (tools/fuzzing/regressions/<target>/),
// run through the same reader in the unit tests: each is answered, none crashes or hangs.
// The inputs of the targets over whole data files are played as those targets play them,
// by the game binary on a copy of the game's data tree: a run ends normally or on a fatal
// check (status 1 naming it); a crash, an abort or a sanitizer report fails.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "engine/Settings.h"
#include "graphics/Graphics.h"
#include "graphics/NullDevice.h"
#include "objects/JsonRead.h"
#include "platform/ReplayInput.h"
#include "tests/support/Files.h"
#include "tests/support/GameProcess.h"
#include "tests/support/HomeTree.h"
#include "tools/fuzzing/FuzzRooms.h"
#include "tools/fuzzing/FuzzText.h"

namespace {

std::vector<std::string> Inputs(const std::string& target) {
  std::vector<std::string> paths;
  const std::string dir = std::string(OSTRELS_SOURCE_DIR) + "/tools/fuzzing/regressions/" + target;
  for (const auto& e : std::filesystem::directory_iterator(dir)) paths.push_back(e.path().string());
  return paths;
}

const std::string kRoomFile = std::string("data/Levels/") + fuzzrooms::kRoom + ".json";
const std::string kHostFile = std::string("data/Levels/") + fuzzrooms::kHostRoom + ".json";

// Where each target over whole data files puts its input (tools/fuzzing/Fuzz<name>.cpp).
struct GameTarget {
  const char* name;
  void (*place)(FixtureTree& tree, const std::string& input);
};

const GameTarget kGameTargets[] = {
    {"level", [](FixtureTree& tree, const std::string& input) { tree.Write(kRoomFile, input); }},
    {"archetype",
     [](FixtureTree& tree, const std::string& input) {
       const std::string file = std::string("data/Archetypes/") + fuzzrooms::kArchetypeFile;
       tree.Write(file, input);
       tree.Write(kRoomFile, fuzzrooms::ArchetypeRoom(ReadJson(tree.Path(kHostFile)), tree.Path(file)));
     }},
    {"textureanim",
     [](FixtureTree& tree, const std::string& input) {
       // The tree's list is a link to the game's own: it goes, rather than be written through.
       tree.Remove("data/TextureAnim.json");
       tree.Write("data/TextureAnim.json", input);
       tree.Write(kRoomFile, ReadFile(tree.Path(kHostFile)));
     }},
    {"soundlist",
     [](FixtureTree& tree, const std::string& input) {
       tree.Remove("data/SoundList.json");
       tree.Write("data/SoundList.json", input);
       tree.Write(kRoomFile, ReadFile(tree.Path(kHostFile)));
     }},
};

void PrintTo(const GameTarget& target, std::ostream* out) { *out << target.name; }

class FuzzGameRegressions : public ::testing::TestWithParam<GameTarget> {};

TEST_P(FuzzGameRegressions, InputsPlayToTheEndOrStopOnAFatalCheck) {
  const GameTarget& target = GetParam();
  const std::vector<std::string> inputs = Inputs(target.name);
  ASSERT_FALSE(inputs.empty());
  for (const std::string& path : inputs) {
    HomeTree tree;
    tree.Write("data/Levels/LevelList.json",
               fuzzrooms::ListWithRoom(ReadFile(tree.Path("data/Levels/LevelList.json"))));
    target.place(tree, ReadFile(path));
    const GameResult r = GameProcess::Run(
        {"--root", tree.Root(), "--headless", "--frame-ms", std::to_string(fuzzrooms::kFrameMs),
         "--frames", std::to_string(fuzzrooms::kFrames), "--start-level", fuzzrooms::kRoom,
         "--replay", std::string(OSTRELS_SOURCE_DIR) + "/" + fuzzrooms::kWalk});
    EXPECT_TRUE(r.status == 0 || r.status == 1) << path << ": status " << r.status << "\n" << r.err;
    if (r.status == 1) {
      EXPECT_NE(r.err.find("Fatal: check"), std::string::npos) << path << "\n" << r.err;
    }
    EXPECT_EQ(r.err.find("runtime error"), std::string::npos) << path << "\n" << r.err;
  }
}

INSTANTIATE_TEST_SUITE_P(Targets, FuzzGameRegressions, ::testing::ValuesIn(kGameTargets),
                         [](const ::testing::TestParamInfo<GameTarget>& info) {
                           return std::string(info.param.name);
                         });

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

TEST(FuzzRegressions, TextInputsAreLaidOutWithinTheirText) {
  const std::vector<std::string> inputs = Inputs("text");
  ASSERT_FALSE(inputs.empty());
  Graphics graphics(std::make_unique<NullDevice>(), false, "data/");
  fuzztext::AddFont(graphics);
  for (const std::string& path : inputs) {
    const std::string bytes = ReadFile(path);
    GameObject object("Box");
    const TextRenderer* text =
        fuzztext::LayOut(object, reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
    ASSERT_NE(text, nullptr) << path;
    EXPECT_TRUE(fuzztext::LinesFit(*text)) << path;
    EXPECT_FALSE(text->lines.empty()) << path;
  }
}

TEST(FuzzRegressions, SettingsInputsAreRead) {
  for (const std::string& path : Inputs("settings")) {
    const Settings s = Settings::Read(path);
    EXPECT_GT(s.windowsX, 0) << path;
  }
}

}  // namespace
