// The level-data check: on a small fixture it names each kind of missing thing by level,
// object and name; on the game's own levels it finds nothing once the script registry is built.
#include <gtest/gtest.h>

#include <set>

#include "tools/assetgen/LevelCheck.h"

#if __has_include("logic/ScriptRegistry.h")
#include "logic/ScriptRegistry.h"
#include "scripts/GameTables.h"
#define OSTRELS_HAS_SCRIPT_REGISTRY 1
#endif

TEST(LevelCheck, NamesEveryMissingPictureSoundFontScriptAndArchetype) {
    const std::string root = "tests/assets/fixtures/levelcheck/";
    auto names = levelcheck::LoadManifests(root + "data");
    std::set<std::string> registered = {"Known"};
    auto problems = levelcheck::CheckLevels(root + "data", root + "scripts", names,
                                            [&](const std::string& s) { return registered.count(s) > 0; });
    const std::vector<levelcheck::Problem> expected = {
        {"Room", "BadSprite", "animation", "Still"},
        {"Room", "NoArch", "archetype", "Nowhere"},
        {"Room", "Bad Sound", "sound", "Gone.wav"},
        {"Room", "BadFont", "font", "fancy"},
        {"Room", "BadScript", "script", "Unknown"},
        {"Room", "FromArchetype", "texture", "ArchSprite"},
        {"(scripts)", root + "scripts/Fake.h:4", "sound", "Missing.wav"},
    };
    ASSERT_EQ(problems.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) EXPECT_EQ(problems[i], expected[i]) << problems[i].Text();
}

TEST(LevelCheck, TheGamesLevelsNameOnlyThingsThatExist) {
#ifndef OSTRELS_HAS_SCRIPT_REGISTRY
    GTEST_SKIP() << "logic/ScriptRegistry.h does not exist yet";
#else
    ScriptRegistry::Install(GameScriptTable());
    auto names = levelcheck::LoadManifests("data");
    auto problems = levelcheck::CheckLevels("data", "scripts", names,
                                            [](const std::string& s) { return IsRegisteredScript(s); });
    for (auto& p : problems) ADD_FAILURE() << p.Text();
#endif
}
