// The level-data check: on a small fixture it names each kind of missing thing by level,
// object and name, the sounds a script says it plays included; on the game's own levels
// it finds nothing.
#include <gtest/gtest.h>

#include "logic/MonoBehaviour.h"
#include "scripts/GameTables.h"
#include "tools/levelcheck/LevelCheck.h"

namespace {

// A script that plays one listed sound and one the list lacks.
class Known : public Script<Known> {
public:
    void Update() override {}
    void Start() override {}
    void Uses(NameUses& out) const override {
        out.push_back({"sound", "Known.wav"});
        out.push_back({"sound", "Missing.wav"});
    }
};

TEST(LevelCheck, NamesEveryMissingPictureSoundFontScriptAndArchetype) {
    GameTables tables;
    tables.components = GameComponentTable();
    tables.scripts = {{"Known", [] { return new Known(); }}};
    const auto problems = levelcheck::CheckLevels("tests/assets/fixtures/levelcheck/data", tables);
    const std::vector<levelcheck::Problem> expected = {
        {"Room", "BadSprite", "animation", "Still"},
        {"Room", "NoArch", "archetype", "Nowhere"},
        {"Room", "Bad Sound", "sound", "Gone.wav"},
        {"Room", "BadFont", "font", "fancy"},
        {"Room", "BadScript", "script", "Unknown"},
        {"Room", "FromArchetype", "texture", "ArchSprite"},
        {levelcheck::kScripts, "Known", "sound", "Missing.wav"},
    };
    ASSERT_EQ(problems.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) EXPECT_EQ(problems[i], expected[i]) << problems[i].Text();
    EXPECT_EQ(problems[0].Text(), "level Room, object \"BadSprite\": animation \"Still\" is not in TextureAnim.json");
    EXPECT_EQ(problems.back().Text(), "Known: the script plays sound \"Missing.wav\", which is not in SoundList.json");
}

TEST(LevelCheck, TheGamesLevelsNameOnlyThingsThatExist) {
    for (const auto& p : levelcheck::CheckLevels("data", QuillmoorTables())) ADD_FAILURE() << p.Text();
}

}  // namespace
