// The last dream's mends, one fixture per missing partner: a courtyard without its scene
// or a piece of its cast opens the cage and gives control back itself; a classroom or a
// memory short of a partner of its scene leaves the hero free, says so once, and never
// shows the "bully" line.
#include <gtest/gtest.h>

#include <cctype>
#include <cstdio>
#include <string>

#include "scripts/narrative/CinematicEvent.h"
#include "scripts/rooms/dream/Unlock_Cage.h"
#include "scripts/rooms/school/School_Data.h"
#include "tests/school/SchoolGame.h"
#include "tests/support/TraceLines.h"

namespace {

using school::SchoolGame;

struct MissingCase {
  std::string level;    // the level written without the partner
  std::string removed;  // the partner
  std::string report;   // the one diagnostic it gives
};

// A partner of the level's scene: the scene reports it and does not start.
MissingCase Without(const std::string& level, const std::string& removed) {
  return {level, removed, "CinematicEvent: level \"" + level + "\": no object \"" + removed + "\""};
}

std::string Name(const ::testing::TestParamInfo<MissingCase>& info) {
  std::string name = info.param.removed;
  for (char& c : name)
    if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
  return name;
}

// The game on the game's own data with the case's level written without its partner, the
// output captured from the start; Reported() stops it and counts the case's report.
class MissingPartner : public ::testing::TestWithParam<MissingCase> {
 protected:
  void SetUp() override {
    game.EditLevel(GetParam().level, [&](Json::Value& objects) {
      SchoolGame::RemoveObject(objects, GetParam().removed);
    });
    testing::internal::CaptureStdout();
    capturing_ = true;
  }
  // A test that stopped early still hands the output back.
  void TearDown() override {
    if (capturing_) testing::internal::GetCapturedStdout();
  }
  size_t Reported() {
    game.Stop();
    std::fflush(stdout);
    capturing_ = false;
    const std::string out = testing::internal::GetCapturedStdout();
    const size_t n = Occurrences(out, GetParam().report);
    if (n != 1) std::printf("%s\n", out.c_str());
    return n;
  }
  SchoolGame game;

 private:
  bool capturing_ = false;
};

// ---- The courtyard: the cage opens and he walks on -------------------------------------

class CourtyardWithout : public MissingPartner {};

TEST_P(CourtyardWithout, TheCageOpensWithTheKeyAndTheHeroHasControl) {
  game.Start(GetParam().level);
  game.Steps(10);
  game.ReadAll();
  EXPECT_TRUE(SchoolGame::Hero()->controllable) << "no first scene holds him";
  School_Data* record = SchoolGame::Script<School_Data>("School_Data_After");
  ASSERT_NE(record, nullptr);
  record->breakerTried = record->laptop1Unplugged = record->itemTaken = true;
  SchoolGame::Script<Unlock_Cage>("Fountain_Event")->RunEvent();
  game.Steps(5);
  EXPECT_EQ(SchoolGame::Sprite("Fountain_Event")->name, "CageWOLock");
  EXPECT_TRUE(SchoolGame::Hero()->controllable) << "the cage gives control back itself";
  EXPECT_EQ(Reported(), 1u);
}

INSTANTIATE_TEST_SUITE_P(
    Partners, CourtyardWithout,
    ::testing::Values(
        MissingCase{"Courtyard_After", "CinematicTrigger",
                    "Unlock_Cage: level \"Courtyard_After\": no scene on \"CinematicTrigger\""},
        Without("Courtyard_After", "Boss"), Without("Courtyard_After", "Boss_temp"),
        Without("Courtyard_After", "clone"), Without("Courtyard_After", "Cinematic_point_0"),
        Without("Courtyard_After", "Cinematic_point_1"),
        Without("Courtyard_After", "CinematicBorder_1"),
        Without("Courtyard_After", "CinematicBorder_2"), Without("Courtyard_After", "Camera"),
        Without("Courtyard_After", "Dialogue Manager")),
    Name);

// ---- The classroom with the lights on, and the memory: no "bully" without its scenes ---

class LightsOnWithout : public MissingPartner {};

TEST_P(LightsOnWithout, TheHeroStaysFreeAndTheBullyLineNeverComes) {
  game.Start("School_Floor_2_After");
  game.Frames(3);
  School_Data* record = SchoolGame::Script<School_Data>("School_Data_After");
  ASSERT_NE(record, nullptr);
  record->breakerTried = record->laptop1Unplugged = record->laptop2Unplugged = true;
  record->darkClassroomSeen = true;
  game.GoTo("ClassRoom_somnel_After");
  bool bully = false;
  for (int i = 0; i < 1500; ++i) {
    bully = bully || (SchoolGame::TextShowing() && SchoolGame::Box()->sequenceKey == "bully");
    if (SchoolGame::TextShowing()) game.Tap(keys::kKeyX, 2);
    else game.Frames(1);
  }
  EXPECT_FALSE(bully);
  EXPECT_EQ(SchoolGame::Level(), GetParam().level) << "the scene that would move him on is missing";
  EXPECT_TRUE(SchoolGame::Hero()->controllable) << "in " << SchoolGame::Level();
  EXPECT_EQ(Reported(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Classroom, LightsOnWithout,
                         ::testing::Values(Without("ClassRoom_somnel_After", "Flashback"),
                                           Without("ClassRoom_somnel_After", "campos"),
                                           Without("ClassRoom_somnel_After", "Dialogue Manager")),
                         Name);

INSTANTIATE_TEST_SUITE_P(Memory, LightsOnWithout,
                         ::testing::Values(Without("ClassRoom_Past", "Flashback"),
                                           Without("ClassRoom_Past", "Npc_2")),
                         Name);

}  // namespace
