// Faults the school's scripts guard against, each on a copy of a game level changed to show
// it: a body that is no character on a switch, a comic glide already on its target, missing
// partners, switch names without their number, the vent grille with the clone out.
#include <gtest/gtest.h>
#include <json/reader.h>

#include <memory>
#include <string>

#include "scripts/narrative/CinematicEvent.h"
#include "scripts/narrative/Cutscene.h"
#include "scripts/player/switches/Door.h"
#include "scripts/player/switches/Switch.h"
#include "scripts/player/switches/VentManager.h"
#include "tests/school/SchoolGame.h"
#include "tests/support/TraceLines.h"

namespace {

using school::SchoolGame;

// Parses one level object from a literal. newCharReader hands over ownership, hence the
// unique_ptr. The check is not fatal: a malformed literal is reported with the parser's message,
// but the function still returns and the test goes on.
Json::Value Entry(const std::string& json) {
  Json::Value value;
  std::string error;
  std::unique_ptr<Json::CharReader> reader(Json::CharReaderBuilder().newCharReader());
  EXPECT_TRUE(reader->parse(json.data(), json.data() + json.size(), &value, &error)) << error;
  return value;
}

// The added npc has a ghost body and a collider like something that could stand on a switch, but
// it is no character. It steps on and off first, then the hero does, and the switch must end as if
// the hero had been alone.
TEST(Mends, OnlyCharactersHoldASwitchDown) {
  SchoolGame game;
  game.EditLevel("School_Floor_1", [](Json::Value& objects) {
    objects.append(Entry(R"({"Archetype": "Event", "ID": 900, "Name": "npc",
        "Components": ["Transform", "RigidBody", "BoxCollider"],
        "Transform": {"position": {"x": 800, "y": 100, "z": 5}, "rotation": 0, "scale": {"x": 100, "y": 150, "z": 1}},
        "RigidBody": {"Mass": 1, "Ghost": true},
        "BoxCollider": {"center": [0, 0], "xOff": 0, "yOff": 0, "xScale": 60, "yScale": 30}})"));
  });
  game.Start("School_Floor_1");
  game.Steps(3);
  SchoolGame::StandOn("npc", "Switch3");
  game.Steps(5);
  // This is the npc's starting place: level files store y downwards, so 100 in the file is -100
  // here.
  SchoolGame::MoveTo("npc", 800.0f, -100.0f);
  game.Steps(3);
  SchoolGame::StandOn("Player", "Switch3");
  // A quarter of a second, well short of a full press, so stepping off should let the switch rise
  // again.
  game.Steps(15);
  SchoolGame::MoveTo("Player", -450.0f, -40.0f);
  game.Steps(3);
  auto* plate = SchoolGame::Script<Switch>("Switch3");
  // An arrival or departure of the npc counted on one side only would leave this above or below 0.
  EXPECT_EQ(plate->occupants, 0);
  EXPECT_FALSE(plate->pressed) << "the switch rises";
  EXPECT_EQ(SchoolGame::Sprite("Switch3")->GetName(), "SwiUp");
}

TEST(Mends, AComicGlideOnItsTargetLeavesThePanelAndStepOneMovesOn) {
  SchoolGame game;
  game.Start("School_Floor_2");
  auto* comic = SchoolGame::Script<Cutscene>("Comic_trigger");
  ASSERT_TRUE(game.StepUntil([&] { return comic->started; }, 10));
  // Puts the panel exactly on the glide's target by hand, so the distance left is zero from the
  // first step of the glide.
  SchoolGame::Object("panel0")->GetComponent<Transform>()->position.x = -455.0f;
  int steps = 0;
  // Runs one step at a time to watch the panel throughout, and gives up after 100 steps so that a
  // comic stuck in step 1 fails the test instead of hanging it.
  while (comic->comicStep == 1 && steps < 100) {
    game.Steps(1);
    ++steps;
    // Asked again because the step just run may have moved the comic on to step 2, where the
    // panel's place is no longer this test's concern.
    if (comic->comicStep == 1) {
      ASSERT_EQ(SchoolGame::At("panel0").x, -455.0f) << "step " << steps;
    }
  }
  EXPECT_EQ(comic->comicStep, 2);
  // 0.4 s at 60 steps a second is 24 steps; up to three more are allowed for the steps around the
  // change.
  EXPECT_GE(steps, 24);
  EXPECT_LE(steps, 27) << "0.4 s after the snap";
}

// A missing partner: one diagnostic naming the script, the partner and the level, and the
// hero keeps (or gets back) his controls.
TEST(Mends, MissingPartnersAreReportedOnceAndTheHeroStaysFree) {
  struct Case {
    const char* level;
    const char* removed;
    const char* report;
  };
  const Case cases[] = {
      {"School_Floor_1", "School_Data",
       "Door: level \"School_Floor_1\": no object \"School_Data\""},
      {"VentRoom", "VentPipe", "VentManager: level \"VentRoom\": no object \"VentPipe\""},
      {"ClassRoom", "Teacher", "CinematicEvent: level \"ClassRoom\": no object \"Teacher\""},
      {"School_Floor_2", "panel3",
       "Cutscene: level \"School_Floor_2\": a piece of the comic (panel 3)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.level + std::string(" without ") + c.removed);
    SchoolGame game;
    // The partner is removed before Start, so the scripts meet the gap from the first moment of
    // the level. Each case has its own game, so edits don't add up.
    game.EditLevel(c.level, [&](Json::Value& objects) { SchoolGame::RemoveObject(objects, c.removed); });
    // Capturing begins before Start because a script may report while the level is being set up.
    testing::internal::CaptureStdout();
    game.Start(c.level);
    game.Steps(10);
    game.ReadAll();
    // Copied into a string so that the comparisons below compare text; == between two char
    // pointers would compare addresses.
    const std::string level = c.level;
    if (level == "School_Floor_1") {
      // The lock reads clue stage 0: "Hint 1" at the third failure.
      for (int n = 0; n < 3; ++n) {
        SchoolGame::StandOn("Player", "Switch0");
        game.Steps(60);
        SchoolGame::MoveTo("Player", -450.0f, -40.0f);
        game.Steps(3);
      }
      EXPECT_EQ(SchoolGame::CurrentText(), SchoolGame::Box()->lineTable["Hint 1"]);
      game.ReadAll();
    } else if (level == "VentRoom") {
      // Two full trips, up and down again, with the feet at y 40 in the strip (centre 100, feet 60
      // lower). The repetition matters: a manager that reported on each crossing would print its
      // line more than once.
      for (int n = 0; n < 2; ++n) {
        SchoolGame::MoveTo("Player", 600.0f, 100.0f);
        game.Steps(2);
        SchoolGame::MoveTo("Player", 600.0f, 180.0f);
        game.Steps(2);
        SchoolGame::MoveTo("Player", 600.0f, 100.0f);
        game.Steps(2);
        SchoolGame::MoveTo("Player", 600.0f, -100.0f);
        game.Steps(2);
      }
      EXPECT_FALSE(SchoolGame::Script<VentManager>("BG")->behind);
    } else if (level == "ClassRoom") {
      // The scene must not start with a cast member gone, as it would have taken the hero's
      // controls.
      EXPECT_FALSE(SchoolGame::Script<CinematicEvent>("CinematicTrigger")->running) << "no scene";
    } else {
      EXPECT_TRUE(SchoolGame::Script<Cutscene>("Comic_trigger")->finished) << "ends as Escape would";
      EXPECT_TRUE(SchoolGame::Hero()->cloneAllowed);
    }
    game.Steps(5);
    // This also ends the capture, which has to happen before the next case starts its own.
    const std::string out = testing::internal::GetCapturedStdout();
    // Counted as a substring, so the comic's report may go on after "(panel 3)". Exactly one is
    // wanted: none would hide the gap, and more would flood the log.
    EXPECT_EQ(Occurrences(out, c.report), 1u) << out;
    EXPECT_TRUE(SchoolGame::Hero()->controllable);
  }
}

TEST(Mends, ASwitchNameWithoutItsNumberDeliversNothing) {
  SchoolGame game;
  game.EditLevel("School_Floor_1", [](Json::Value& objects) {
    for (Json::Value& entry : objects) {
      // The name is copied before any change, so all three tests look at the original. An entry
      // renamed by the first line can't be matched again by a later one.
      const std::string name = entry["Name"].asString();
      if (name == "Switch0") entry["Name"] = "Switch";
      if (name == "Switch1") entry["Name"] = "SwitchX";
      if (name == "Switch3") entry["Name"] = "Switch12";
    }
  });
  testing::internal::CaptureStdout();
  game.Start("School_Floor_1");
  game.Steps(3);
  Door* lock = SchoolGame::Script<Door>("FinalRoom Door");
  // Both names get a full press and release. With switchIndex at -1 the lock must not hear of
  // them, so its failure count stays 0.
  for (const char* plate : {"Switch", "SwitchX"}) {
    SCOPED_TRACE(plate);
    SchoolGame::StandOn("Player", plate);
    game.Steps(60);
    SchoolGame::MoveTo("Player", -450.0f, -40.0f);
    game.Steps(3);
    EXPECT_EQ(lock->failures[0], 0);
    EXPECT_EQ(SchoolGame::Script<Switch>(plate)->switchIndex, -1);
  }
  SchoolGame::StandOn("Player", "Switch12");
  game.Steps(60);
  // Both digits are read: taking just the last one would give 2, which is a real switch of this
  // level.
  EXPECT_EQ(SchoolGame::Script<Switch>("Switch12")->switchIndex, 12);
  EXPECT_EQ(lock->failures[0], 1) << "12 is in no stage: the lock resets";
  const std::string out = testing::internal::GetCapturedStdout();
  // The pattern includes the closing quote, so the line for "SwitchX" is not counted for "Switch"
  // as well.
  EXPECT_EQ(Occurrences(out, "\"Switch\" has no switch number"), 1u) << out;
  EXPECT_EQ(Occurrences(out, "\"SwitchX\" has no switch number"), 1u) << out;
}

TEST(Mends, TheGrilleWithTheCloneOutGivesControlBack) {
  SchoolGame game;
  game.EditLevel("VentRoom", [](Json::Value& objects) {
    for (Json::Value& entry : objects)
      if (entry["Name"].asString() == "LeftVent_Trigger") {
        // Turns the grille's trigger into an inspect area. Name and Archetype are changed together
        // so that the entry is consistently an interaction.
        entry["Name"] = "LeftVent_Interaction";
        entry["Archetype"] = "Interaction";
      }
  });
  game.Start("VentRoom");
  game.Steps(5);
  game.ReadAll();
  game.SpawnClone();
  game.Steps(3);
  // The clone, not the hero, is brought to the area before X is tapped. No box may open, and the
  // hero must still be free afterwards.
  SchoolGame::MoveTo("Player_Clone", -600.0f, -10.0f);
  game.Steps(3);
  game.Tap(keys::kKeyX, 3, 5);
  EXPECT_FALSE(SchoolGame::TextShowing()) << "no box";
  EXPECT_TRUE(SchoolGame::Hero()->controllable);
}

TEST(Mends, ASceneTriggerInALevelWithoutAScenePlaysNothing) {
  SchoolGame game;
  game.EditLevel("Courtyard", [](Json::Value& objects) {
    // The area is real and complete, but the courtyard has no scene of its own, so the script has
    // to report that and leave the hero alone.
    objects.append(Entry(R"({"Archetype": "CinematicTrigger", "ID": 901, "Name": "CinematicTrigger",
        "Components": ["Transform", "BoxCollider", "Behaviour"],
        "Transform": {"position": {"x": 0, "y": 420, "z": 0}, "rotation": 0, "scale": {"x": 240, "y": 240, "z": 1}},
        "BoxCollider": {"center": [0, 0], "xOff": 0, "yOff": 0, "xScale": 240, "yScale": 240}})"));
  });
  testing::internal::CaptureStdout();
  game.Start("Courtyard");
  game.Steps(10);
  game.ReadAll();
  game.Steps(5);
  const std::string out = testing::internal::GetCapturedStdout();
  // The level runs at least 15 steps, so a report repeated on each step would be counted here.
  EXPECT_EQ(Occurrences(out, "CinematicEvent: level \"Courtyard\": no scene for this level"), 1u)
      << out;
  EXPECT_FALSE(SchoolGame::Script<CinematicEvent>("CinematicTrigger")->running);
  EXPECT_TRUE(SchoolGame::Hero()->controllable);
}

}  // namespace
