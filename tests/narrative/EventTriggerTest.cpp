// Interaction and walk-in areas in a fixture room: what firing shows (event, TextData,
// table line), who may fire them (the right body), the levels where a walk-in speaks
// once, the portraits of talking characters, and an interaction that opens no box.
#include <gtest/gtest.h>

#include "graphics/SpriteRenderer.h"
#include "scripts/narrative/Cutscene.h"
#include "scripts/narrative/EventTrigger.h"
#include "tests/narrative/NarrativeRoom.h"
#include "tests/support/TraceLines.h"

namespace {

using narrative::Area;
using narrative::CountingEvent;
using narrative::Entry;
using narrative::NarrativeRoom;
using narrative::StandardSet;
using narrative::With;

// The line goes into the JSON as it is, so it must hold no quotes or backslashes. An empty line
// still gives the area a TextData block, which is not the same as having none.
std::string Text(const std::string& line) { return "\"TextData\": {\"text\": \"" + line + "\"}"; }

// The hero starts inside "Bed_Interaction"; the other areas are far apart.
std::vector<std::string> HomeRoom() {
  // The part of an area's name before "_Interaction" or "_Trigger" is its key, which finds both
  // its table line and its event: "Sink" leads to Sink_Event. "Nothing" has neither of these and
  // no TextData. The wardrobe lies out of the hero's reach, for tests that call its collision
  // methods directly.
  return With(StandardSet(),
              {
                  Area("Bed_Interaction", 0, 0),
                  Area("TV_Trigger", 600, 0),
                  Area("Sink_Interaction", -600, 0),
                  Entry("Manager", "Sink_Event", "\"Transform\", \"Behaviour\"",
                        "\"Behaviour\": {\"Script\": \"TestEvent\"}"),
                  Area("Note_Interaction", 0, 600, Text("A note. It says: buy milk."), true),
                  Area("Blank_Interaction", 600, 600, Text(""), true),
                  Area("Nothing_Interaction", -600, 600),
                  Area("Wardrobe_Interaction", 3000, 3000),
              });
}

class AreaRoom : public ::testing::Test {
 protected:
  void Open(const std::string& level, const std::vector<std::string>& entries) {
    room.AddLevel(level, entries);
    room.Start(level);
    // The first collision pass after a start is skipped; then the hero's box is in.
    room.Step(3);
  }
  // The hero walks over to (x, y) and stands there for a few steps.
  void Go(float x, float y) {
    // Placing only moves the body; entering or leaving an area is noticed by the collision passes
    // of the steps that follow.
    NarrativeRoom::Place("Player", x, y);
    room.Step(3);
  }
  // Closes a box of one line. Without FinishTyping the release could be spent on completing the
  // line, and the box would stay open.
  void Close() {
    room.FinishTyping();
    room.ReleaseX();
  }
  NarrativeRoom room;
};

TEST_F(AreaRoom, XInAnInteractionShowsTheTableLineAndTheNextXsCloseIt) {
  Open("Home_Room", HomeRoom());
  auto* bed = NarrativeRoom::ScriptOf<EventTrigger>("Bed_Interaction");
  EXPECT_TRUE(bed->isInteraction);
  EXPECT_EQ(bed->key, "Bed");
  // The hero stands on this area from the start, so he counts as inside without having walked in.
  EXPECT_TRUE(bed->inside);
  EXPECT_EQ(bed->occupants, 1);
  TextManager* text = NarrativeRoom::Text();
  EXPECT_FALSE(text->active) << "an interaction waits for X";
  // PressX only prepares the key; the step that follows takes its release, and that release is
  // what fires the area.
  room.PressX();
  room.Step();
  EXPECT_TRUE(text->active);
  EXPECT_EQ(text->currentText, text->lineTable.at("Bed"));
  EXPECT_TRUE(bed->fired);
  EXPECT_FALSE(NarrativeRoom::Hero()->controllable);
  // The release that fired the area did not also complete the line.
  EXPECT_FALSE(text->pendingText.empty());
  Close();
  EXPECT_FALSE(text->active);
  EXPECT_TRUE(NarrativeRoom::Hero()->controllable);
}

// A key's release is visible to every poll of its frame; the release that closes a box is
// not a new press for an area updated after the box, so the box stays closed. Both update
// orders.
class CloseInsideArea : public AreaRoom, public ::testing::WithParamInterface<bool> {};

TEST_P(CloseInsideArea, TheReleaseThatClosesABoxDoesNotFireTheAreaAgain) {
  const bool areaFirst = GetParam();
  std::vector<std::string> entries = StandardSet();
  // The position in the entry list decides the update order: at the front the area updates before
  // the text box, at the end after it.
  entries.insert(areaFirst ? entries.begin() : entries.end(), Area("Bed_Interaction", 0, 0));
  Open("Home_Room", entries);
  room.PressX();
  room.Step();
  TextManager* text = NarrativeRoom::Text();
  ASSERT_TRUE(text->active);
  Close();
  EXPECT_FALSE(text->active);
  EXPECT_TRUE(NarrativeRoom::Hero()->controllable);
  // The hero still stands in the area with control back, so these idle steps would reopen the box
  // if the old release were still remembered.
  room.Step(3);
  EXPECT_FALSE(text->active);
  // The next press reads it again.
  room.PressX();
  room.Step();
  EXPECT_TRUE(text->active);
}

INSTANTIATE_TEST_SUITE_P(Orders, CloseInsideArea, ::testing::Bool());

TEST_F(AreaRoom, XDoesNothingWhileABoxIsOpenOrThePlayerIsNotControllable) {
  Open("Home_Room", HomeRoom());
  auto* bed = NarrativeRoom::ScriptOf<EventTrigger>("Bed_Interaction");
  TextManager* text = NarrativeRoom::Text();
  // Opened directly on the text manager while the hero stands in the bed's area, so the release
  // below could reach both the box and the area.
  text->ShowString("Something else.");
  room.Step(2);
  room.ReleaseX();
  // The release may act on the open box, but the bed's line must not replace its text.
  EXPECT_EQ(text->currentText, "Something else.");
  EXPECT_FALSE(bed->fired);
  text->Close();
  // Control is taken away only after the box is closed, so that nothing but this flag can keep the
  // area from firing.
  NarrativeRoom::Hero()->SetControllable(false);
  room.ReleaseX();
  EXPECT_FALSE(bed->fired);
  EXPECT_FALSE(text->active);
}

TEST_F(AreaRoom, AWalkInAreaSpeaksOnEntryWithoutX) {
  Open("Home_Room", HomeRoom());
  auto* tv = NarrativeRoom::ScriptOf<EventTrigger>("TV_Trigger");
  EXPECT_FALSE(tv->isInteraction);
  EXPECT_EQ(tv->key, "TV");
  // No key is pressed in this test; moving the hero into the area is all it takes.
  Go(600, 0);
  TextManager* text = NarrativeRoom::Text();
  EXPECT_TRUE(text->active);
  EXPECT_EQ(text->currentText, text->lineTable.at("TV"));
  EXPECT_TRUE(tv->fired);
}

// Walk-in areas speak on every entry, except in two levels.
struct EntryCase {
  const char* level;
  const char* area;
  int speaks;  // of three entries
};

class WalkInEntries : public AreaRoom, public ::testing::WithParamInterface<EntryCase> {};

TEST_P(WalkInEntries, SpeakOnEveryEntryOrOnlyOnTheFirst) {
  const EntryCase& c = GetParam();
  Open(c.level, With(StandardSet(), {Area(c.area, 600, 0)}));
  TextManager* text = NarrativeRoom::Text();
  int spoke = 0;
  for (int entry = 0; entry < 3; ++entry) {
    Go(600, 0);
    // `active` counts as 0 or 1, so three entries add up to at most 3.
    spoke += text->active;
    text->Close();
    // The box was closed by hand, so control is given back by hand too and every entry starts from
    // the same state. Going to the origin then takes the hero out of the area; without that the
    // next Go would be no new entry.
    NarrativeRoom::Hero()->SetControllable(true);
    Go(0, 0);
  }
  EXPECT_EQ(spoke, c.speaks);
}

// The pairs show that level and area decide together: TV_Trigger speaks three times in Home_Room
// but once in Home_Living_Somnel, and in ClassRoom_somnel the front door speaks once while the
// back door speaks each time.
INSTANTIATE_TEST_SUITE_P(
    ByLevel, WalkInEntries,
    ::testing::Values(EntryCase{"Home_Room", "TV_Trigger", 3},
                      EntryCase{"Home_Living_Somnel", "TV_Trigger", 1},
                      EntryCase{"ClassRoom_somnel", "Front Door_Trigger", 1},
                      EntryCase{"ClassRoom_somnel", "Back Door_Trigger", 3}));

TEST_F(AreaRoom, AnInteractionWithAnEventRunsItAndNeverShowsTheTableLine) {
  Open("Home_Room", HomeRoom());
  Go(-600, 0);
  room.PressX();
  // Tracing is on for a single step, so the captured text can be compared whole, including the
  // order of its two lines.
  ENGINE->options->trace = true;
  // Read before the step, because the lines traced during that step carry this frame number.
  const std::string frame = std::to_string(ENGINE->frame);
  testing::internal::CaptureStdout();
  room.Step();
  std::fflush(stdout);
  const std::string out = testing::internal::GetCapturedStdout();
  ENGINE->options->trace = false;
  // The frame takes the key's release, then the area runs its event.
  EXPECT_EQ(TraceOnly(out), "trace " + frame + " key 0x58 up\ntrace " + frame + " event Sink\n");
  auto* sink = NarrativeRoom::ScriptOf<CountingEvent>("Sink_Event");
  EXPECT_EQ(sink->runs, 1);
  TextManager* text = NarrativeRoom::Text();
  EXPECT_FALSE(text->active) << "the table has \"Sink\", but the event shows nothing";
  EXPECT_TRUE(NarrativeRoom::Hero()->controllable) << "the event gave control back";
}

TEST_F(AreaRoom, TheAreasOwnTextDataReplacesTheTable) {
  Open("Home_Room", HomeRoom());
  Go(0, 600);
  room.PressX();
  room.Step();
  EXPECT_EQ(NarrativeRoom::Text()->currentText, "A note. It says: buy milk.");
}

TEST_F(AreaRoom, AnEmptyTextDataShowsAnEmptyBoxThatXCloses) {
  Open("Home_Room", HomeRoom());
  // The blank area stands here. Its empty text counts as the area's own, so it opens a box with
  // nothing in it and takes control like any other line.
  Go(600, 600);
  room.PressX();
  room.Step();
  TextManager* text = NarrativeRoom::Text();
  EXPECT_TRUE(text->active);
  EXPECT_TRUE(FindObject("Text Manager")->GetComponent<SpriteRenderer>()->visible);
  EXPECT_FALSE(NarrativeRoom::Hero()->controllable);
  Close();
  EXPECT_FALSE(text->active);
  EXPECT_TRUE(NarrativeRoom::Hero()->controllable);
}

// An interaction with no event, no TextData or a key the table lacks opens no box and
// leaves the player free.
TEST_F(AreaRoom, AnInteractionThatOpensNoBoxGivesControlBack) {
  Open("Home_Room", HomeRoom());
  Go(-600, 600);
  room.PressX();
  room.Step();
  // The area still counts as fired although nothing came of it; what matters is that the hero is
  // not left frozen without a box to close.
  EXPECT_TRUE(NarrativeRoom::ScriptOf<EventTrigger>("Nothing_Interaction")->fired);
  EXPECT_FALSE(NarrativeRoom::Text()->active);
  EXPECT_TRUE(NarrativeRoom::Hero()->controllable);
}

TEST_F(AreaRoom, WithoutAnEventManagerAnAreaFallsBackToText) {
  std::vector<std::string> entries = HomeRoom();
  // Entries are matched by the quoted name anywhere in their text, so an entry that merely
  // mentioned "Event Manager" in quotes would be dropped as well.
  std::erase_if(entries, [](const std::string& e) { return e.find("\"Event Manager\"") != std::string::npos; });
  Open("Home_Room", entries);
  Go(-600, 0);
  room.PressX();
  room.Step();
  TextManager* text = NarrativeRoom::Text();
  // The sink's event is still in the level, but without the manager it is not run and the table
  // line is shown in its place.
  EXPECT_EQ(NarrativeRoom::ScriptOf<CountingEvent>("Sink_Event")->runs, 0);
  EXPECT_EQ(text->currentText, text->lineTable.at("Sink"));
}

// Occupants and the right body: the body under control must be the one inside.
struct BodyCase {
  bool heroIn;
  bool cloneIn;
  bool heroControlled;
  // The hero counts as 1 and the clone as 2, so the sum tells who is inside: 3 means both.
  int occupants;
  bool fires;
};

class RightBody : public AreaRoom, public ::testing::WithParamInterface<BodyCase> {};

TEST_P(RightBody, OnlyTheControlledBodyInsideFires) {
  const BodyCase& c = GetParam();
  Open("Home_Room", HomeRoom());
  Go(-3000, -3000);  // out of every area: only the calls below count
  auto* area = NarrativeRoom::ScriptOf<EventTrigger>("Wardrobe_Interaction");
  GameObject clone("Player_Clone", 0);
  if (c.heroIn) area->OnCollisionEnter(FindObject("Player"));
  if (c.cloneIn) area->OnCollisionEnter(&clone);
  EXPECT_EQ(area->occupants, c.occupants);
  // False puts the clone under control, though the key is still released in the same way.
  NarrativeRoom::Hero()->controllingPlayer = c.heroControlled;
  room.ReleaseX();
  EXPECT_EQ(area->fired, c.fires);
  TextManager* text = NarrativeRoom::Text();
  EXPECT_EQ(text->active, c.fires);
  // When the clone is the one who fires the area, the box shows the clone's face.
  if (c.fires && !c.heroControlled) {
    EXPECT_EQ(FindObject("Text_Sprite")->GetComponent<SpriteRenderer>()->GetName(), "CloneFace");
  }
}

// A body inside is not enough: occupants 1 with the clone under control stays silent, and so does
// 2 with the hero under control. With 3 the controlled body is inside either way, so both rows
// fire.
INSTANTIATE_TEST_SUITE_P(Cases, RightBody,
                         ::testing::Values(BodyCase{true, false, true, 1, true},
                                           BodyCase{true, false, false, 1, false},
                                           BodyCase{false, true, false, 2, true},
                                           BodyCase{false, true, true, 2, false},
                                           BodyCase{true, true, false, 3, true},
                                           BodyCase{true, true, true, 3, true}));

TEST_F(AreaRoom, OccupantsCountTheHeroAndTheCloneInAndOut) {
  Open("Home_Room", HomeRoom());
  auto* area = NarrativeRoom::ScriptOf<EventTrigger>("Wardrobe_Interaction");
  GameObject clone("Player_Clone", 0);
  GameObject other("Box", 0);
  GameObject* hero = FindObject("Player");
  struct Move {
    GameObject* who;
    bool enters;
    int occupants;
  };
  // Each row starts from the count the row before left: 1, then 1 + 2 = 3, then 3 - 1 = 2 when the
  // hero leaves. The box changes nothing, the clone's exit gives 0, and the last three rows give
  // 2, 3 and 1.
  const Move moves[] = {{hero, true, 1},   {&clone, true, 3}, {hero, false, 2},
                        {&other, true, 2}, {&clone, false, 0}, {&clone, true, 2},
                        {hero, true, 3},   {&clone, false, 1}};
  for (const Move& m : moves) {
    if (m.enters)
      area->OnCollisionEnter(m.who);
    else
      area->OnCollisionExit(m.who);
    EXPECT_EQ(area->occupants, m.occupants) << m.who->name << (m.enters ? " in" : " out");
  }
}

struct CharacterCase {
  const char* level;
  const char* area;
  const char* portrait;
};

class CharacterPortraits : public AreaRoom, public ::testing::WithParamInterface<CharacterCase> {};

TEST_P(CharacterPortraits, TalkingToACharacterShowsItsFace) {
  const CharacterCase& c = GetParam();
  // The area lies under the hero's starting place and brings its own text, so a box opens whether
  // or not the table has a line for its key.
  Open(c.level, With(StandardSet(), {Area(c.area, 0, 0, Text("Hello."), true)}));
  room.PressX();
  room.Step();
  EXPECT_TRUE(NarrativeRoom::Text()->active);
  EXPECT_EQ(FindObject("Text_Sprite")->GetComponent<SpriteRenderer>()->GetName(), c.portrait);
}

// The portrait depends on level and area name together: NPC_Interaction shows ClassroomNPC1 in
// ClassRoom, LibNPC5 in Library_2 and ClassroomNPC4 in Library_3.
INSTANTIATE_TEST_SUITE_P(
    Table, CharacterPortraits,
    ::testing::Values(CharacterCase{"ClassRoom", "npc3_350_Interaction", "ClassroomNPC"},
                      CharacterCase{"ClassRoom", "NPC2_Interaction", "ClassroomNPC3"},
                      CharacterCase{"ClassRoom", "NPC_Interaction", "ClassroomNPC1"},
                      CharacterCase{"ClassRoom", "NPC1_Interaction", "ClassroomNPC5"},
                      CharacterCase{"Library_1", "npc1_525_Interaction", "LibNPC5"},
                      CharacterCase{"Library_2", "npc_812_Interaction", "LibNPC1"},
                      CharacterCase{"Library_2", "NPC_Interaction", "LibNPC5"},
                      CharacterCase{"Library_3", "npc_200_Interaction", "LibNPC4"},
                      CharacterCase{"Library_3", "npc_0_Interaction", "LibNPC2"},
                      CharacterCase{"Library_3", "NPC_Interaction", "ClassroomNPC4"},
                      // Any other combination keeps the hero's face.
                      CharacterCase{"Library_1", "NPC_Interaction", "CorwinFaceandName"}));

TEST_F(AreaRoom, TheMorningClassCountsTheClassmatesSpokenTo) {
  Open("ClassRoom",
       With(StandardSet(),
            {Area("NPC1_Interaction", 0, 0),
             Entry("Manager", "Classroom_trigger", "\"Transform\", \"Behaviour\"",
                   "\"Behaviour\": {\"Script\": \"CutScene\"}")}));
  auto* cutscene = NarrativeRoom::ScriptOf<Cutscene>("Classroom_trigger");
  // Fatal on purpose: the checks below make sense only for a list of four classmates.
  ASSERT_EQ(cutscene->spokenTo.size(), 4u);
  room.PressX();
  room.Step();
  // NPC1_Interaction marks index 1 and no other. One of four is not enough, so `allSpokenTo` stays
  // false.
  EXPECT_EQ(cutscene->spokenTo, (std::vector<bool>{false, true, false, false}));
  EXPECT_FALSE(cutscene->allSpokenTo);
}

}  // namespace
