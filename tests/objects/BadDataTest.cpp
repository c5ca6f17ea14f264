// Bad data ends the game with status 1 and a message naming the check and the file or
// object, or loads with a diagnostic where a value merely has the wrong type; it never
// crashes.
#include <gtest/gtest.h>

#include <functional>

#include "logic/MonoBehaviour.h"
#include "logic/ScriptRegistry.h"
#include "objects/GameObject.h"
#include "objects/Transform.h"
#include "tests/support/FixtureTree.h"
#include "tests/support/GameProcess.h"
#include "tests/support/TestRoom.h"

namespace {

// Builds a small data tree on disk for each case, runs the game on it as a separate headless
// process and judges the run by its exit status and printed text. A table row starts from the same
// good tree and spoils it in its own way just before the run, so the damage is the one difference
// between rows. Bad command lines use the same process runner without a tree. The missing
// component is tested by a death test instead, because it needs a script class that is registered
// from this program.
const char* kGood = R"({"Archetype": "A", "Name": "Thing", "Components": ["Transform"]})";

struct BadCase {
  const char* name;
  // Runs after the good tree is written, so it may remove, overwrite or add files.
  std::function<void(FixtureTree&)> spoil;
  int status;
  std::vector<std::string> mentions;  // in standard error (status 1) or output (status 0)
};

class BadData : public ::testing::TestWithParam<BadCase> {};

TEST_P(BadData, StopsWithANamedCheck) {
  const BadCase& c = GetParam();
  FixtureTree tree;
  tree.AddArchetype("a", R"({"Archetype": "A", "Name": "Thing"})");
  // SplashScreen is the level the game starts with, so damage to it is met without any input.
  tree.AddLevel("SplashScreen", {kGood});
  c.spoil(tree);
  // The frame limit ends a run that survives its damage, as the row expecting status 0 does.
  GameResult r = GameProcess::Run({"--root", tree.Root(), "--headless", "--frames", "3"});
  EXPECT_EQ(r.status, c.status) << r.out << r.err;
  const std::string& text = c.status == 0 ? r.out : r.err;
  for (const std::string& m : c.mentions)
    EXPECT_NE(text.find(m), std::string::npos) << "missing \"" << m << "\" in: " << text;
}

// The first text in many rows is the failed check's own expression. The level list and the
// archetypes share "!file.fail()", while a level file gives "!file2.fail()", so the file name
// beside it is what tells the first two apart. In NoUsableLevelDir the settings file sets no level
// directory, and the message shows the fallback text "Level not found" joined straight to the rest
// of the path.
INSTANTIATE_TEST_SUITE_P(
    Cases, BadData,
    ::testing::Values(
        BadCase{"MissingLevelList", [](FixtureTree& t) { t.Remove("data/Levels/LevelList.json"); },
                1, {"!file.fail()", "Level_Manager", "data/Levels/LevelList.json"}},
        BadCase{"UnparsableLevelList",
                [](FixtureTree& t) { t.Write("data/Levels/LevelList.json", "{ \"List\": [ "); }, 1,
                {"!file.fail()", "Level_Manager", "LevelList.json", "Line 1"}},
        BadCase{"MissingLevelFile", [](FixtureTree& t) { t.Remove("data/Levels/SplashScreen.json"); },
                1, {"!file2.fail()", "Level_Object", "data/Levels/SplashScreen.json"}},
        BadCase{"UnparsableLevelFile",
                [](FixtureTree& t) { t.Write("data/Levels/SplashScreen.json", "{\"GameObjects\": [}"); },
                1, {"!file2.fail()", "Level_Object", "SplashScreen.json"}},
        BadCase{"UnparsableArchetype", [](FixtureTree& t) { t.AddArchetype("b", "{ nope"); }, 1,
                {"!file.fail()", "Level_Object", "data/Archetypes/b.json"}},
        BadCase{"UnknownComponent",
                [](FixtureTree& t) {
                  // A valid component stands before the unknown one, so the message has to pick
                  // out "Glow" and not just the object.
                  t.AddLevel("SplashScreen",
                             {R"({"Archetype": "A", "Name": "Lamp", "Components": ["Transform", "Glow"]})"});
                },
                1, {"Glow", "Lamp", "SplashScreen.json"}},
        BadCase{"UnknownScript",
                [](FixtureTree& t) {
                  // Behaviour is a known component here; it is the script name inside it that
                  // cannot be resolved, so the message must name both.
                  t.AddLevel("SplashScreen", {R"({"Archetype": "A", "Name": "Lamp",
                      "Components": ["Behaviour"], "Behaviour": {"Script": "NoSuchScript"}})"});
                },
                1, {"Behaviour_Component", "NoSuchScript", "Lamp", "SplashScreen.json"}},
        BadCase{"UnknownStartLevel",
                [](FixtureTree& t) { t.Write("data/Levels/LevelList.json", "{\"List\": []}"); }, 1,
                {"Unable to find level", "SplashScreen"}},
        BadCase{"NoUsableLevelDir",
                [](FixtureTree& t) { t.Write("data/config.ini", "[Setting]\nwindowsX=640\n"); }, 1,
                {"!file.fail()", "Level not foundLevels/LevelList.json"}},
        // Values of the wrong type read as missing, with a diagnostic naming file and key.
        BadCase{"WrongTypesLoadWithADiagnostic",
                [](FixtureTree& t) {
                  // One run carries several mistakes: text for the ID and for x, and an object
                  // where the component list belongs. Loading has to go on past each of them for
                  // all the diagnostics to appear.
                  t.AddLevel("SplashScreen", {R"({"Archetype": 5, "ID": "seven", "Name": "Lamp",
                      "Components": ["Transform"], "Transform": {"position": {"x": "left"}}})",
                                              R"({"Archetype": "A", "Components": {"a": 1}})"});
                  // The first list item stays usable, so the game can still start; the array in
                  // the second is what gives the "Name" diagnostic.
                  t.Write("data/Levels/LevelList.json",
                          "{\"List\": [{\"Name\": \"SplashScreen\"}, {\"Name\": [1]}, 3]}");
                },
                0, {"SplashScreen.json: \"ID\"", "\"x\"", "\"Components\"", "LevelList.json: \"Name\""}}),
    [](const ::testing::TestParamInfo<BadCase>& info) { return info.param.name; });

TEST(BadUsage, UnknownOptionsAndBadCountsExitWithTwo) {
  // Covers an unknown option, a missing value, a negative count, a value that is no number, and
  // --control combined with --frames or --replay.
  const std::vector<std::vector<std::string>> cases = {
      {"--bogus"}, {"--frames"}, {"--frames", "-3"}, {"--frame-ms", "x"},
      {"--control", "--frames", "3"}, {"--control", "--replay", "r.txt"}};
  for (const auto& args : cases) {
    GameResult r = GameProcess::Run(args);
    // Status 2 keeps a refused command line apart from bad data, which ends with 1.
    EXPECT_EQ(r.status, 2) << args[0];
    EXPECT_NE(r.err.find("usage"), std::string::npos) << r.err;
  }
}

// Asks its owner for a Transform it does not have.
class NeedsTransform : public Script<NeedsTransform> {
 public:
  void Update() override {}
  // The result is dropped because the call itself trips the check. Start runs as the level starts,
  // so the test needs no step.
  void Start() override { owner->GetComponent<Transform>(); }
};

TEST(BadDataDeathTest, MissingRequiredComponentIsAFatalCheck) {
  TestRoom room;
  FixtureTree& tree = room.Tree();
  tree.AddLevel("Room", {R"({"Archetype": "A", "Name": "Lonely", "Components": ["Behaviour"],
                             "Behaviour": {"Script": "NeedsTransform"}})"});
  // The statement runs in a child process, so the exit does not end the test program and the
  // script installed there does not reach other tests. The pattern wants the failed check first,
  // then the owner's type and its name.
  EXPECT_EXIT(
      {
        ScriptRegistry::Install({{"NeedsTransform", [] { return new NeedsTransform(); }}});
        room.Start("Room");
      },
      ::testing::ExitedWithCode(1),
      "GetComponent\\(tmp.ID\\) != nullptr.*GameObject.*Lonely");
}

}  // namespace
