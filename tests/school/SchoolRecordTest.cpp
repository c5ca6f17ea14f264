// The school record travelling from level to level (the first-visit flags, the
// after-hospital flags, the classroom lights) and not across a reset; the clue marker
// growing, flying to its slot from any side, hiding for scenes and handed on between
// levels.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "graphics/Emitter.h"
#include "graphics/SpriteRenderer.h"
#include "scripts/rooms/school/Clue.h"
#include "scripts/rooms/school/School_Data.h"
#include "sound/SoundComponent.h"
#include "tests/narrative/NarrativeRoom.h"

namespace {

using narrative::Entry;
using narrative::NarrativeRoom;
using narrative::StandardSet;
using narrative::With;

// Builds small levels from a standard set of objects plus a record, a clue marker or both, runs
// one of them and asks for another, then reads what arrived on the other side. Tests set the
// script's fields or call its methods directly, so no playing is needed to reach a state. The
// order is the same throughout: the levels are added, the room is started and stepped once, the
// state is set, and only then is the level changed. Lookups go by object name in the current
// level, so a script has to be looked up again after a change.
std::string Record(const std::string& name) {
  return Entry("Manager", name, "\"Transform\", \"Behaviour\"",
               "\"Behaviour\": {\"Script\": \"School_Data\"}");
}

// The names "Clue" and "ClueBG" must stay as they are, since the tests find the icon and its frame
// by them. The script sits on the icon, while the particles come from an emitter on the frame.
std::vector<std::string> Marker() {
  return {Entry("Marker", "Clue", "\"Transform\", \"SpriteRenderer\", \"SoundComponent\", \"Behaviour\"",
                "\"UI\": true"),
          Entry("MarkerFrame", "ClueBG", "\"Transform\", \"SpriteRenderer\", \"BoxEmitter\"", "\"UI\": true")};
}

// The dark sheet starts out visible, so a test that finds it invisible knows that the level's own
// code switched it off.
std::string LightsOff() {
  return Entry("Manager", "lightoff", "\"Transform\", \"SpriteRenderer\"",
               "\"SpriteRenderer\": {\"name\": \"\", \"visible\": true, "
               "\"color\": {\"R\": 0, \"G\": 0, \"B\": 0, \"A\": 200}}");
}

// Gives null when the current level has no object of that name, which the test of the memory level
// relies on.
School_Data* RecordOn(const std::string& name) { return NarrativeRoom::ScriptOf<School_Data>(name); }

class SchoolRoom : public ::testing::Test {
 protected:
  void Level(const std::string& name, const std::vector<std::string>& extra) {
    room.AddLevel(name, With(StandardSet(), extra));
  }
  // RequestLevel only files the request; the step after it makes the change. The assertion leaves
  // this helper alone when it fails, not the test that called it, so later lines of the test would
  // still run in the wrong level.
  void Go(const std::string& level) {
    RequestLevel(level);
    room.Step();
    ASSERT_EQ(CurrentLevelName(), level);
  }
  NarrativeRoom room;
};

TEST_F(SchoolRoom, TheFirstVisitFlagsTravelWithTheHeroBothWays) {
  Level("School_Floor_1", {Record("School_Data")});
  Level("School_Floor_2", {Record("School_Data")});
  room.Start("School_Floor_1");
  room.Step();
  School_Data* first = RecordOn("School_Data");
  first->clueStage = 2;
  first->itemTaken = true;
  first->breakerTried = true;  // not part of the first visit's record
  Go("School_Floor_2");
  School_Data* upstairs = RecordOn("School_Data");
  // Two separate objects, so equal values below can only come from copying, not from one shared
  // record.
  ASSERT_NE(upstairs, first);
  EXPECT_EQ(upstairs->clueStage, 2);
  EXPECT_TRUE(upstairs->itemTaken);
  EXPECT_FALSE(upstairs->breakerTried);
  EXPECT_FALSE(upstairs->fromAfter);
  // Lowered from 2 to 1 so that the way back shows: the resumed record still holds its own 2, and
  // reading 1 proves that it was overwritten from upstairs.
  upstairs->clueStage = 1;
  Go("School_Floor_1");
  EXPECT_EQ(RecordOn("School_Data"), first) << "the level was resumed";
  EXPECT_EQ(first->clueStage, 1);
}

// One trip between two levels, with the record's object name at each end. Both booleans false
// means that every flag must arrive at its default.
struct JourneyCase {
  const char* from;
  const char* fromRecord;
  const char* to;
  const char* toRecord;
  bool copiesFirstVisit;
  bool copiesAfter;
};

class RecordJourneys : public SchoolRoom, public ::testing::WithParamInterface<JourneyCase> {};

TEST_P(RecordJourneys, TheRightFlagsAreCopied) {
  const JourneyCase& c = GetParam();
  Level(c.from, {Record(c.fromRecord)});
  Level(c.to, {Record(c.toRecord)});
  room.Start(c.from);
  room.Step();
  School_Data* before = RecordOn(c.fromRecord);
  // Everything is set to a value other than its default, whichever set the row expects to travel,
  // so a flag that leaks through by mistake is noticed.
  before->clueStage = 2;
  before->itemTaken = true;
  before->laptop1Unplugged = before->breakerTried = before->darkClassroomSeen = true;
  before->laptop2Unplugged = true;
  Go(c.to);
  School_Data* after = RecordOn(c.toRecord);
  EXPECT_EQ(after->clueStage, c.copiesFirstVisit ? 2 : 0);
  // This flag belongs to both sets, so either kind of copy brings it along; clueStage comes only
  // with the first visit's, and the flags below only with the other.
  EXPECT_EQ(after->itemTaken, c.copiesFirstVisit || c.copiesAfter);
  EXPECT_EQ(after->fromAfter, c.copiesAfter);
  EXPECT_EQ(after->laptop1Unplugged, c.copiesAfter);
  EXPECT_EQ(after->breakerTried, c.copiesAfter);
  EXPECT_EQ(after->darkClassroomSeen, c.copiesAfter);
  EXPECT_EQ(after->laptop2Unplugged, c.copiesAfter);
}

// The last two rows share their destination and both record names. Only the level being left
// differs, so the outcome there hangs on that level's name alone.
INSTANTIATE_TEST_SUITE_P(
    Cases, RecordJourneys,
    ::testing::Values(
        JourneyCase{"School_Floor_1", "School_Data", "School_Floor_2", "School_Data", true, false},
        // The first visit's record does not pass into the after-hospital rooms.
        JourneyCase{"School_Floor_1", "School_Data", "School_Floor_2_After", "School_Data_After", false, false},
        JourneyCase{"School_Floor_1_After", "School_Data_After", "School_Floor_2_After", "School_Data_After",
                    false, true},
        JourneyCase{"School_Basement_somnel", "School_Data_After", "School_Floor_1_After",
                    "School_Data_After", false, true},
        // From a room whose name has neither "After" nor "Basement": nothing.
        JourneyCase{"Courtyard", "School_Data_After", "School_Floor_1_After", "School_Data_After", false,
                    false}));

// The memory ("ClassRoom_Past") holds no record: coming back from it copies nothing, and
// the classroom, resumed, keeps its own flags.
TEST_F(SchoolRoom, TheReturnFromTheMemoryKeepsTheClassroomsFlags) {
  Level("ClassRoom_somnel_After", {Record("School_Data_After")});
  Level("ClassRoom_Past", {});
  room.Start("ClassRoom_somnel_After");
  room.Step();
  School_Data* classroom = RecordOn("School_Data_After");
  classroom->laptop1Unplugged = classroom->breakerTried = classroom->darkClassroomSeen = true;
  classroom->laptop2Unplugged = classroom->itemTaken = true;
  Go("ClassRoom_Past");
  EXPECT_EQ(RecordOn("School_Data_After"), nullptr);
  Go("ClassRoom_somnel_After");
  School_Data* back = RecordOn("School_Data_After");
  EXPECT_EQ(back, classroom) << "the level was resumed";
  EXPECT_TRUE(back->laptop1Unplugged && back->breakerTried && back->darkClassroomSeen);
  EXPECT_TRUE(back->laptop2Unplugged && back->itemTaken);
  // The copy between after-hospital rooms sets fromAfter, as the journeys above show. Still false
  // here, it tells that no copy ran, rather than one that happened to bring equal values.
  EXPECT_FALSE(back->fromAfter);
}

// The three flags on the record when the hero walks in, and whether the dark sheet should then be
// gone.
struct LightsCase {
  bool breaker, laptop1, laptop2;
  bool lightsBack;
};

class ClassroomLights : public SchoolRoom, public ::testing::WithParamInterface<LightsCase> {};

TEST_P(ClassroomLights, TheDarkClassroomLightsUpOnlyWhenThePowerIsFixed) {
  const LightsCase& c = GetParam();
  Level("School_Floor_2_After", {Record("School_Data_After")});
  Level("ClassRoom_somnel_After", {Record("School_Data_After"), LightsOff()});
  room.Start("School_Floor_2_After");
  room.Step();
  // The flags are set on the corridor's record, not the classroom's, so they must have been copied
  // before the classroom decides about its lights. A decision taken before the copy would see
  // three false flags and fail the first row.
  School_Data* record = RecordOn("School_Data_After");
  record->breakerTried = c.breaker;
  record->laptop1Unplugged = c.laptop1;
  record->laptop2Unplugged = c.laptop2;
  Go("ClassRoom_somnel_After");
  // The test never sets this flag itself; entering the classroom does, with or without power.
  EXPECT_TRUE(RecordOn("School_Data_After")->darkClassroomSeen);
  EXPECT_EQ(FindObject("lightoff")->GetComponent<SpriteRenderer>()->visible, !c.lightsBack);
}

// Each flag is missing alone in one row, so dropping any one of the three from the condition makes
// a row fail.
INSTANTIATE_TEST_SUITE_P(Flags, ClassroomLights,
                         ::testing::Values(LightsCase{true, true, true, true},
                                           LightsCase{true, true, false, false},
                                           LightsCase{true, false, true, false},
                                           LightsCase{false, true, true, false},
                                           LightsCase{false, false, false, false}));

// After a reset there is no previous level: nothing is copied, nothing breaks.
TEST_F(SchoolRoom, AResetStartsTheRecordAfresh) {
  Level("School_Floor_1", With({Record("School_Data")}, Marker()));
  Level("School_Floor_2", With({Record("School_Data")}, Marker()));
  room.Start("School_Floor_1");
  room.Step();
  RecordOn("School_Data")->clueStage = 2;
  // The marker is put on show before leaving, so that finding it hidden after the reset means
  // something.
  NarrativeRoom::ScriptOf<Clue>("Clue")->ShowItem(false, 0, false, "306_key", 0, 0);
  Go("School_Floor_2");
  EXPECT_EQ(RecordOn("School_Data")->clueStage, 2);
  EXPECT_EQ(LEVELMANAGER->PreviousLevelName(), "School_Floor_1");
  // The reset is only asked for here and is carried out by the frame that follows. It restarts the
  // current level, not the one the game began with.
  ENGINE->resetPending = true;
  ASSERT_TRUE(room.Frames(1));
  EXPECT_EQ(CurrentLevelName(), "School_Floor_2");
  EXPECT_EQ(LEVELMANAGER->PreviousLevelName(), "");
  EXPECT_EQ(RecordOn("School_Data")->clueStage, 0);
  EXPECT_FALSE(FindObject("Clue")->GetComponent<SpriteRenderer>()->visible);
}

struct KindCase {
  int kind;
  const char* picture;
  int clueStage;  // after the call, from 0
};

class ClueKinds : public SchoolRoom, public ::testing::WithParamInterface<KindCase> {};

TEST_P(ClueKinds, SetClueTargetShowsTheItemGrowingTowardsSlotZero) {
  const KindCase& c = GetParam();
  Level("School_Floor_1", With({Record("School_Data")}, Marker()));
  room.Start("School_Floor_1");
  room.Step();
  // The call goes through the record and reaches the marker's script. No step is run afterwards,
  // so the checks see the state exactly as the call leaves it, with growth still at 0.
  RecordOn("School_Data")->SetClueTarget(c.kind, 100, -200);
  EXPECT_EQ(RecordOn("School_Data")->clueStage, c.clueStage);
  auto* clue = NarrativeRoom::ScriptOf<Clue>("Clue");
  const SpriteRenderer* icon = FindObject("Clue")->GetComponent<SpriteRenderer>();
  EXPECT_EQ(icon->GetName(), c.picture);
  EXPECT_FALSE(icon->isAnimation);
  EXPECT_TRUE(icon->visible);
  EXPECT_TRUE(clue->pulsing);
  EXPECT_EQ(clue->slot, 0);
  EXPECT_EQ(clue->target, glm::vec2(800.0f, 375.0f));
  EXPECT_EQ(FindObject("Clue")->GetComponent<Transform>()->scale.x, 0.0f);
}

// Kind 2 shows its picture but leaves the stage at 0, unlike the other two, which move it to 1 and
// 2.
INSTANTIATE_TEST_SUITE_P(Kinds, ClueKinds,
                         ::testing::Values(KindCase{0, "306_key", 1}, KindCase{1, "clue_school_puzzle", 2},
                                           KindCase{2, "cage_key", 0}));

// These levels hold a marker and no record, so the marker is tested without School_Data. The
// helpers look their object up at each call and therefore follow a level change to the new level's
// marker.
class MarkerRoom : public SchoolRoom {
 protected:
  void Open() {
    Level("School_Floor_1", Marker());
    room.Start("School_Floor_1");
    room.Step();
  }
  static Clue* ClueScript() { return NarrativeRoom::ScriptOf<Clue>("Clue"); }
  static Transform* Icon() { return FindObject("Clue")->GetComponent<Transform>(); }
  static Transform* FrameAt() { return FindObject("ClueBG")->GetComponent<Transform>(); }
  static SpriteRenderer* FrameSprite() { return FindObject("ClueBG")->GetComponent<SpriteRenderer>(); }
  // The particle rate tells the marker's state: 60 while it is on its way, 0 once it has landed or
  // is hidden.
  static float Rate() { return FindObject("ClueBG")->FindComponent<Emitter>()->rate; }
};

struct FlightCase {
  float x, y;  // where the item was found; the camera is at (0, 0)
  int slot;
};

class ClueFlight : public MarkerRoom, public ::testing::WithParamInterface<FlightCase> {};

// The icon flies as smoothly from any side, and lands exactly on its slot.
TEST_P(ClueFlight, TheIconFliesStraightToItsSlotFromAnySide) {
  const FlightCase& c = GetParam();
  Open();
  Clue* clue = ClueScript();
  // The rest after growing counts from level start; it has run one step already.
  const int rest = Clue::kSettleSteps - clue->settle;
  clue->ShowItem(false, c.slot, false, "306_key", c.x, c.y);
  // Slots run leftwards from x = 800 in strides of 260: slot 1 is at 540, slot 2 at 280 and slot 3
  // at 20, all at height 375.
  const glm::vec2 target{800.0f - 260.0f * c.slot, 375.0f};
  EXPECT_EQ(clue->target, target);
  // Without growing, the icon and frame have their full sizes at once. The frame's picture stays
  // hidden until landing, and the emitter marks its place meanwhile.
  EXPECT_EQ(Icon()->scale.x, 160.0f);
  EXPECT_EQ(FrameAt()->scale.x, 200.0f);
  EXPECT_FALSE(FrameSprite()->visible);
  EXPECT_EQ(Rate(), 60.0f);
  const float distance = std::hypot(target.x - c.x, target.y - c.y);
  float left = distance;
  int steps = 0;
  // The limit turns an icon that never lands into a failure instead of an endless loop. The
  // longest flight here, from (-600, -300), covers about 1554 units, or 311 steps.
  while (clue->moving && steps < 2000) {
    room.Step();
    ++steps;
    const glm::vec2 at{Icon()->position.x, Icon()->position.y};
    const float now = std::hypot(target.x - at.x, target.y - at.y);
    // The distance may stay equal, as it does during the rest, but may not grow beyond rounding;
    // an overshoot or a detour would show here.
    EXPECT_LE(now, left + 1e-3f) << "step " << steps;
    left = now;
    EXPECT_EQ(FrameAt()->position.x, at.x);
    EXPECT_EQ(FrameAt()->position.y, at.y);
  }
  EXPECT_FALSE(clue->moving);
  // Compared exactly, so the last step has to put the icon on the target itself and not merely
  // near it.
  EXPECT_EQ(Icon()->position.x, target.x);
  EXPECT_EQ(Icon()->position.y, target.y);
  // The rest, then 5 units a step, the last one landing on the slot (at least one step,
  // even from the slot itself).
  const int flight = std::max(1, static_cast<int>(std::ceil(distance / 5.0f - 1e-3f)));
  // From (800, -300) the way is 675 units, which makes 135 steps after the rest. The small amount
  // taken off before rounding up keeps a float just over 135 from counting as 136.
  EXPECT_NEAR(steps, rest + flight, 1);
  EXPECT_TRUE(FrameSprite()->visible);
  EXPECT_EQ(Rate(), 0.0f);
}

INSTANTIATE_TEST_SUITE_P(Sides, ClueFlight,
                         ::testing::Values(FlightCase{-600, -300, 0}, FlightCase{1500, 900, 0},
                                           FlightCase{1500, -300, 0}, FlightCase{-600, 900, 0},
                                           FlightCase{800, -300, 0},   // straight up: x never moves
                                           FlightCase{-600, 375, 0},   // straight across
                                           FlightCase{800, 375, 0},    // found on its slot: no way to go, no division by 0
                                           FlightCase{0, 0, 2}, FlightCase{900, 500, 3}));

TEST_F(MarkerRoom, AGrowingIconReachesFullSizeRestsThenFlies) {
  Open();
  Clue* clue = ClueScript();
  clue->ShowItem(false, 0, true, "306_key", -100, -100);
  EXPECT_EQ(Icon()->scale.x, 0.0f);
  EXPECT_EQ(FrameAt()->scale.x, 0.0f);
  EXPECT_TRUE(FindObject("Clue")->GetComponent<SoundComponent>()->IsPlaying());
  // Growth is 10 units a step: 150 after 15 steps, and the full 160 on the 16th, which also ends
  // the pulsing.
  room.Step(15);
  EXPECT_EQ(Icon()->scale.x, 150.0f);
  EXPECT_TRUE(clue->pulsing);
  room.Step();
  EXPECT_EQ(Icon()->scale.x, 160.0f);
  EXPECT_EQ(FrameAt()->scale.x, 200.0f);
  EXPECT_FALSE(clue->pulsing);
  // The rest lasts 30 steps after growth ends; the first movement comes on the step after them.
  room.Step(30);
  EXPECT_EQ(Icon()->position.x, -100.0f) << "resting";
  room.Step();
  EXPECT_GT(Icon()->position.x, -100.0f);
  EXPECT_GT(Icon()->position.y, -100.0f);
}

TEST_F(MarkerRoom, TheFoundSpotIsSeenThroughTheCamera) {
  Open();
  FindObject("Camera")->GetComponent<Transform>()->position = {100.0f, 50.0f, 0.0f};
  ClueScript()->ShowItem(false, 1, false, "cage_key", 300, 300);
  // The found spot is given in world coordinates and the camera's position is taken off: 300 - 100
  // = 200 and 300 - 50 = 250. The slot is fixed on the screen, so its target does not shift with
  // the camera.
  EXPECT_EQ(Icon()->position.x, 200.0f);
  EXPECT_EQ(Icon()->position.y, 250.0f);
  EXPECT_EQ(ClueScript()->target, glm::vec2(540.0f, 375.0f));
}

TEST_F(MarkerRoom, ASceneHidesTheMarkerAndPutsItBackAsItWas) {
  Open();
  Clue* clue = ClueScript();
  clue->ShowItem(false, 0, false, "306_key", 0, 0);
  // From (0, 0) to slot 0 is about 884 units, or 177 steps, so after 40 the marker is certainly
  // still under way and the restore has a flight to bring back.
  room.Step(40);
  const glm::vec3 at = Icon()->position;
  clue->HideForScene();
  EXPECT_FALSE(FindObject("Clue")->GetComponent<SpriteRenderer>()->visible);
  EXPECT_EQ(Rate(), 0.0f);
  room.Step(20);
  EXPECT_EQ(Icon()->position, at) << "nothing moves while hidden";
  clue->RestoreAfterScene();
  EXPECT_TRUE(FindObject("Clue")->GetComponent<SpriteRenderer>()->visible);
  EXPECT_FALSE(FrameSprite()->visible);
  EXPECT_EQ(Rate(), 60.0f);
  clue->RestoreAfterScene();  // a second restore changes nothing
  EXPECT_EQ(Rate(), 60.0f);
  // Unlike hiding for a scene, this ends the flight too: moving goes false and nothing is kept for
  // later.
  clue->HideItem();
  EXPECT_FALSE(FindObject("Clue")->GetComponent<SpriteRenderer>()->visible);
  EXPECT_FALSE(clue->moving);
}

// A marker still growing or flying when its level ends carries on in the next level's
// marker and lands in its slot there.
struct HandOverCase {
  bool grow;
  int stepsBefore;
};

class ClueHandOver : public MarkerRoom, public ::testing::WithParamInterface<HandOverCase> {};

TEST_P(ClueHandOver, TheNextLevelsMarkerCarriesTheFlightOnToItsSlot) {
  const HandOverCase& c = GetParam();
  // Open() is not used because both levels have to be added before the start.
  Level("School_Floor_1", Marker());
  Level("School_Floor_2", Marker());
  room.Start("School_Floor_1");
  room.Step();
  ClueScript()->ShowItem(false, 1, c.grow, "306_key", -400, -300);
  room.Step(c.stepsBefore);
  // Read before the change, because afterwards the helper returns the next level's script.
  const bool flying = ClueScript()->moving;
  Go("School_Floor_2");
  Clue* next = ClueScript();
  EXPECT_EQ(next->moving, flying) << "the flight is handed on, not stopped";
  // Both flags are waited on, since a marker handed over while growing has its flight still ahead
  // of it.
  for (int i = 0; i < 1000 && (next->moving || next->pulsing); ++i) room.Step();
  EXPECT_FALSE(next->moving);
  EXPECT_FALSE(next->pulsing);
  EXPECT_EQ(next->slot, 1);
  const SpriteRenderer* icon = FindObject("Clue")->GetComponent<SpriteRenderer>();
  EXPECT_TRUE(icon->visible);
  EXPECT_EQ(icon->GetName(), "306_key");
  EXPECT_EQ(Icon()->position.x, 540.0f);
  EXPECT_EQ(Icon()->position.y, 375.0f);
  EXPECT_EQ(Icon()->scale.x, 160.0f);
  EXPECT_EQ(FrameAt()->scale.x, 200.0f);
  EXPECT_TRUE(FrameSprite()->visible);
  EXPECT_EQ(Rate(), 0.0f);
  // Extra steps after landing catch a marker that would set off again once it has arrived.
  room.Step(100);
  EXPECT_EQ(Icon()->position.x, 540.0f) << "it stays on its slot";
}

// The rows catch the marker growing (5 of 16 steps), under way, and already landed. The flight
// from (-400, -300) to slot 1 is about 1157 units, or 232 steps, so 50 steps fall short of it and
// 400 go past it, rest included.
INSTANTIATE_TEST_SUITE_P(States, ClueHandOver,
                         ::testing::Values(HandOverCase{true, 5}, HandOverCase{false, 50},
                                           HandOverCase{false, 400}));

}  // namespace
