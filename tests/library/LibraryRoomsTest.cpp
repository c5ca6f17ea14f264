// The library's rooms on the shipped data: the records through both start orders and the
// book that stays taken, the closing-time dialogue's delay at three frame rates, the
// roof comic skipped with Escape at each of its steps, the ghost's walk over its path
// fixtures, the names the pieces read their numbers from, and the pause scheme.
#include <glm/vec2.hpp>
#include <optional>
#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "graphics/SpriteRenderer.h"
#include "objects/GameObject.h"
#include "scripts/narrative/Cutscene.h"
#include "scripts/narrative/Dialogue_Manager.h"
#include "scripts/narrative/Ghost_Walk.h"
#include "scripts/narrative/NameNumber.h"
#include "scripts/player/PlayerBehaviour.h"
#include "scripts/player/library/Lib2ManagerAfter.h"
#include "scripts/rooms/library/Checkout.h"
#include "scripts/rooms/library/Detector.h"
#include "scripts/rooms/library/Lib_Computer.h"
#include "scripts/rooms/library/Lib_Data.h"
#include "scripts/rooms/library/Lib_Read.h"
#include "scripts/rooms/school/Clue.h"
#include "tests/library/LibraryRoom.h"
#include "tests/support/TraceLines.h"

namespace {

// Runs the library's rooms and checks what their scripts leave behind. Most tests start a room,
// call a script's RunEvent or press keys, move time on with room_.Steps, and then read fields,
// sprites and positions. Tests that judge trace lines or messages begin capturing output before
// Start, so the whole run is in the text. Script pointers are looked up again after a level
// change, because the new level has its own objects. Durations are counted in steps, 60 to the
// second, so waits and limits are multiples of kSecond.
constexpr int kSecond = 60;

using RoomsTest = LibraryRoom;

// The first use of the computer moves the record from 0 to 1 and opens a box that must be read
// away. The second use must open none, so the test also checks that the hero is controllable,
// since no closing box would free him.
TEST_F(RoomsTest, AStartInTheHallCountsNothingAndKeepsTheCloneAway) {
  Start("Library_1");
  auto* record = Lib_Data::Find();
  ASSERT_NE(record, nullptr);
  EXPECT_EQ(record->progress, 0);
  EXPECT_FALSE(TestRoom::Script<PlayerBehaviour>("Player")->cloneAllowed);
  TestRoom::Script<Lib_Computer>("Computer_Event")->RunEvent();
  EXPECT_EQ(record->progress, 1);
  ASSERT_TRUE(Read());
  TestRoom::Script<Lib_Computer>("Computer_Event")->RunEvent();
  EXPECT_FALSE(Text()->active) << "a second use only gives control back";
  EXPECT_TRUE(TestRoom::Script<PlayerBehaviour>("Player")->controllable);
}

// Progress is put at kFound by hand, so the 0 read after F2 can only come from a fresh start and
// not from a record that was never touched.
TEST_F(RoomsTest, F2FromTheStacksStartsTheChapterAfresh) {
  Start("Library_3");
  Lib_Data::Find()->progress = Lib_Data::kFound;
  room_.Tap(keys::kF2);
  room_.Steps(5);
  ASSERT_EQ(TestRoom::Level(), "Library_1");
  // Looked up only after the switch: the record changed above belonged to the level that F2 left.
  auto* record = Lib_Data::Find();
  EXPECT_EQ(record->progress, 0) << "every level reloads";
  auto* hero = TestRoom::Script<PlayerBehaviour>("Player");
  EXPECT_FALSE(hero->cloneAllowed) << "the record's start has the last word";
  // Left and then Space is the key sequence that splits the hero where cloning is allowed. Here it
  // must leave cloneActive false, which tests the ban in play and not just the cloneAllowed flag.
  room_.Tap(keys::kLeft);
  room_.Tap(keys::kSpace);
  room_.Steps(5);
  EXPECT_FALSE(hero->cloneActive);
  TestRoom::Script<Lib_Computer>("Computer_Event")->RunEvent();
  EXPECT_EQ(record->progress, 1);
}

// Going to Library_2 and back builds Library_3 anew, so the book can stay hidden only if the new
// room takes its state from the carried progress. The red book is the counterpart: it must still
// be visible, which shows that the room hides the taken book alone.
TEST_F(RoomsTest, TheGreenBookStaysTakenWhenTheHeroComesBack) {
  Start("Library_3");
  Lib_Data::Find()->progress = Lib_Data::kFound;
  room_.GoTo("Library_2");
  room_.GoTo("Library_3");
  EXPECT_EQ(Lib_Data::Find()->progress, Lib_Data::kFound);
  EXPECT_FALSE(TestRoom::Object("Book_Green_Event")->GetComponent<SpriteRenderer>()->visible);
  EXPECT_TRUE(TestRoom::Object("RedBook_Event")->GetComponent<SpriteRenderer>()->visible);
}

// The box is left unread and the room is changed after one second, while the icon is still moving.
// The Clue in the next room is another object, so it must take over both the icon and the
// unfinished flight.
TEST_F(RoomsTest, TheSearchsIconLeftInFlightLandsInItsSlotInTheNextRoom) {
  Start("Library_1");
  TestRoom::Script<Lib_Computer>("Computer_Event")->RunEvent();
  room_.Steps(60);
  ASSERT_TRUE(TestRoom::Script<Clue>("Clue")->moving);
  room_.GoTo("Library_2");
  auto* clue = TestRoom::Script<Clue>("Clue");
  EXPECT_TRUE(clue->moving) << "the flight is handed on";
  // The limit of 600 steps, ten seconds, makes a flight that never lands fail the next check
  // instead of hanging the test.
  for (int i = 0; i < 600 && clue->moving; ++i) room_.Steps(1);
  EXPECT_FALSE(clue->moving);
  EXPECT_EQ(At("Clue").x, 800.0f);
  EXPECT_EQ(At("Clue").y, 375.0f);
  EXPECT_TRUE(TestRoom::Object("ClueBG")->GetComponent<SpriteRenderer>()->visible);
}

// Follows one chain: progress kFound closes the corridor, Read_Event seats the hero and sets
// kReading, the eyes animation starts, and the level changes. Each wait has a limit, so a broken
// link fails an expectation and does not loop for ever.
TEST_F(RoomsTest, SittingDownWithTheBookHeFallsAsleepAndTheDreamIsAskedForOnce) {
  testing::internal::CaptureStdout();
  Start("Library_2");
  Lib_Data::Find()->progress = Lib_Data::kFound;
  // The room needs a step to notice the progress set by hand; only then is the block in place.
  room_.Steps(1);
  EXPECT_EQ(At("Block").x, -577.7f) << "the corridor closes once the book is found";
  auto* read = TestRoom::Script<Lib_Read>("Read_Event");
  read->RunEvent();
  EXPECT_EQ(Lib_Data::Find()->progress, Lib_Data::kReading);
  EXPECT_FALSE(Text()->active) << "no box: he stays frozen at the table";
  EXPECT_TRUE(TestRoom::Object("Pp_sit")->GetComponent<SpriteRenderer>()->visible);
  EXPECT_FALSE(TestRoom::Object("Player")->GetComponent<SpriteRenderer>()->visible);
  EXPECT_EQ(At("Chair_8").y, -676.0f);
  SpriteRenderer* eyes = TestRoom::Object("SleepAnim")->GetComponent<SpriteRenderer>();
  int steps = 0;
  // Counts the steps until the eyes start to play. 2.5 s at 60 steps a second is 150, and the
  // limit of 300 leaves room for a late start to be reported with its real count.
  while (!eyes->play && steps < 5 * kSecond) {
    room_.Steps(1);
    ++steps;
  }
  EXPECT_NEAR(steps, 150, 2) << "2.5 s seated";
  for (int i = 0; i < 10 * kSecond && TestRoom::Level() == "Library_2"; ++i) room_.Steps(1);
  EXPECT_EQ(TestRoom::Level(), "Library_2_Somnel_Orig");
  // The game is stopped before the capture ends, so a second switch printed up to the very end
  // would still be counted below.
  room_.Stop();
  std::fflush(stdout);
  const std::vector<std::string> lines = TraceLinesOf(testing::internal::GetCapturedStdout());
  EXPECT_EQ(Matching(lines, "switch Library_2 Library_2_Somnel_Orig").size(), 1u);
}

// Walks through the exit in order: a checkout refused for want of the icon, two alarms, then a
// checkout that succeeds. The order matters, because a successful checkout moves the sensor's
// trigger away.
TEST_F(RoomsTest, TheSensorHoldsHimUntilTheBookIsCheckedOut) {
  Start("Library_1_After");
  auto* sensor = TestRoom::Script<Detector>("Detector_Event");
  auto* checkout = TestRoom::Script<Checkout>("Checkout_Event");
  // Nothing to check out without the book's icon.
  checkout->RunEvent();
  EXPECT_TRUE(Text()->active);
  ASSERT_TRUE(Read());
  // Two rounds show that the alarm arms itself again: alarmed must fall back to false once the box
  // is read, or the second bump would prove nothing.
  for (int bump = 0; bump < 2; ++bump) {
    sensor->RunEvent();
    EXPECT_TRUE(sensor->alarmed) << bump;
    EXPECT_EQ(TestRoom::Object("Door Sensor")->GetComponent<SpriteRenderer>()->GetName(), "Detector_Flash");
    ASSERT_TRUE(Read()) << "dialogue \"Detector\" each time";
    room_.Steps(2);
    EXPECT_FALSE(sensor->alarmed);
  }
  // Puts the book's icon in place directly, in place of carrying it here from the earlier rooms.
  // It is what makes the same RunEvent call succeed this time.
  auto* clue = TestRoom::Script<Clue>("Clue");
  clue->ShowItem(false, 0, false, "BookClue", 0, 0);
  checkout->RunEvent();
  EXPECT_FALSE(TestRoom::Object("Clue")->GetComponent<SpriteRenderer>()->visible);
  EXPECT_EQ(TestRoom::Object("Checkout_Event")->GetComponent<SpriteRenderer>()->GetName(), "lib-checkoutpc-ok");
  EXPECT_TRUE(TestRoom::Object("Book")->GetComponent<SpriteRenderer>()->visible);
  EXPECT_EQ(At("Detector_Trigger").y, -800.0f);
  EXPECT_EQ(TestRoom::Object("Player")->GetComponent<SpriteRenderer>()->GetName(), "player_pull");
  // The "ok" screen lasts as long as the box is open; two steps after it closes the ordinary
  // screen must be back.
  ASSERT_TRUE(Read());
  room_.Steps(2);
  EXPECT_EQ(TestRoom::Object("Checkout_Event")->GetComponent<SpriteRenderer>()->GetName(), "lib-checkoutpc");
}

// The dialogue after the announcement starts 0.3 s of steps after the box closes, at
// every frame rate.
class ClosingTime : public LibraryRoom, public ::testing::WithParamInterface<int> {};

// The parameter is the frame time in milliseconds. The announcement is already open after Start,
// and counting begins only when its box has closed, so reading time does not enter the result.
TEST_P(ClosingTime, TheDialogueFollowsTheAnnouncementAfterTheSameSteps) {
  Start("Library_2_After", GetParam());
  auto* manager = TestRoom::Script<Lib2ManagerAfter>("LibAfter_Manager");
  ASSERT_TRUE(manager->announced);
  EXPECT_EQ(TestRoom::Object("Text_Sprite")->GetComponent<SpriteRenderer>()->GetName(), "lib_speakers");
  ASSERT_TRUE(Read());
  int steps = 0;
  while (manager->dialoguePending && steps < 2 * kSecond) {
    room_.Steps(1);
    ++steps;
  }
  // 0.3 s at 60 steps a second is 18. With one step a frame, a delay added up from frame times
  // would instead take 150 steps at 2 ms and 6 at 50 ms, far outside the tolerance of one.
  EXPECT_NEAR(steps, 18, 1);
  ASSERT_TRUE(Read());
  room_.Steps(2);
  EXPECT_TRUE(manager->clueShown);
  EXPECT_FALSE(TestRoom::Object("Papersbook")->GetComponent<SpriteRenderer>()->visible);
}

INSTANTIATE_TEST_SUITE_P(FrameTimes, ClosingTime, ::testing::Values(2, 16, 50));

// Escape released at any of the comic's steps asks for the reading room once.
class RoofEscape : public LibraryRoom, public ::testing::WithParamInterface<int> {};

// EscapeAtComicStep returns false if the comic ends before the wanted step or jumps past it, so
// the assertion also proves that Escape was pressed at exactly that step.
TEST_P(RoofEscape, EscapeAtAnyStepWakesHimInTheReadingRoom) {
  testing::internal::CaptureStdout();
  {
    Start("Library_Roof");
    ASSERT_TRUE(EscapeAtComicStep(GetParam(), 40 * kSecond));
    EXPECT_EQ(TestRoom::Level(), "Library_2_After");
    room_.Stop();
  }
  std::fflush(stdout);
  ExpectComicLeftOnce(testing::internal::GetCapturedStdout(), "Library_Roof", "Library_2_After");
}

// Range leaves out its upper end, so this runs steps 1 to 8, the same eight that the uninterrupted
// comic shows in the next test.
INSTANTIATE_TEST_SUITE_P(Steps, RoofEscape, ::testing::Range(1, 9));

// No key is pressed: 2400 steps must be enough for all eight steps and the switch.
TEST_F(RoomsTest, TheRoofComicRunsToItsEndAndPushesOnce) {
  testing::internal::CaptureStdout();
  Start("Library_Roof");
  room_.Steps(40 * kSecond);
  EXPECT_EQ(TestRoom::Level(), "Library_2_After");
  room_.Stop();
  std::fflush(stdout);
  const std::vector<std::string> lines = TraceLinesOf(testing::internal::GetCapturedStdout());
  ExpectInOrder(lines, {"comic step 1 Library_Roof", "comic step 2 Library_Roof", "comic step 3 Library_Roof",
                        "comic step 4 Library_Roof", "comic step 5 Library_Roof", "comic step 6 Library_Roof",
                        "comic step 7 Library_Roof", "comic step 8 Library_Roof", "comic end Library_Roof",
                        "switch Library_Roof Library_2_After"});
  EXPECT_EQ(Matching(lines, "sound PushPlayer.wav").size(), 1u);
  EXPECT_TRUE(Matching(lines, "cutscene").empty()) << "no trigger fires the roof's comic";
}

// The second value is the index where the digits should begin, which is the length of the prefix:
// 6 for "Switch", 13 for "Book_Trigger_". When the name ends there, no number is found, and not 0.
// Both digits of "Switch10" are read, and text after the number, as in "Jukebox2_Event", is
// ignored.
TEST(LibraryNames, NumbersAreReadAtTheirPlaceOrNotAtAll) {
  struct Case {
    const char* name;
    size_t at;
    int expected;  // -1: none
  };
  const Case cases[] = {{"Switch10", 6, 10},     {"Switch", 6, -1},          {"SwitchX", 6, -1},
                        {"Book_Trigger_4", 13, 4}, {"Book_Trigger_", 13, -1}, {"Jukebox2_Event", 7, 2},
                        {"Jukebox_Event", 7, -1}, {"Node10", 4, 10},          {"Node", 4, -1},
                        {"Switch-1", 6, -1}};
  for (const Case& c : cases) {
    const std::optional<int> n = NameNumber::IntAt(c.name, c.at);
    EXPECT_EQ(n.value_or(-1), c.expected) << c.name;
  }
}

// The ghost's path: nodes sorted by their numbers, a node without a number left out, a
// node under the walker reached at once, and a level without nodes.
class GhostPath : public LibraryRoom {
 protected:
  // Replaces the level's nodes in the test's copy of the data, so it must be called before Start
  // loads that level. Entries whose name begins with "Node" are dropped and the rest are kept as
  // they are.
  void Nodes(const std::vector<std::pair<std::string, glm::vec2>>& nodes) {
    Json::Value file = tree_.Level("Library_1_Somnel");
    Json::Value kept(Json::arrayValue);
    for (const Json::Value& entry : file["GameObjects"])
      if (entry["Name"].asString().find("Node") != 0) kept.append(entry);
    for (const auto& [name, at] : nodes) {
      Json::Value node;
      node["Archetype"] = "Empty";
      node["Name"] = name;
      node["Components"].append("Transform");
      node["Transform"]["position"]["x"] = at.x;
      // The file gets y with its sign turned: a node given at (-59, -200) is written with y 200.
      node["Transform"]["position"]["y"] = -at.y;
      node["Transform"]["position"]["z"] = 0;
      node["Transform"]["scale"]["x"] = 1;
      node["Transform"]["scale"]["y"] = 1;
      kept.append(node);
    }
    file["GameObjects"] = kept;
    tree_.WriteLevel("Library_1_Somnel", file);
  }
  static Ghost_Walk* Ghost() { return TestRoom::Script<Ghost_Walk>("Ghost_Event"); }
};

// Node10 is listed first and would also sort first as text, so the order Node2, Node10 can come
// only from comparing the numbers. NodeX must be dropped with a message, leaving two nodes.
TEST_F(GhostPath, NodesGoInTheOrderOfTheirNumbers) {
  testing::internal::CaptureStdout();
  Nodes({{"Node10", {-300, 0}}, {"Node2", {-59, -200}}, {"NodeX", {500, 500}}});
  Start("Library_1_Somnel");
  ASSERT_EQ(Ghost()->pathNodes.size(), 2u);
  EXPECT_EQ(Ghost()->pathNodes[0]->name, "Node2");
  EXPECT_EQ(Ghost()->pathNodes[1]->name, "Node10");
  Ghost()->RunEvent();
  room_.Steps(5 * kSecond);
  EXPECT_FALSE(Ghost()->walking);
  EXPECT_FALSE(TestRoom::Object("Ghost_Event")->GetComponent<SpriteRenderer>()->visible);
  EXPECT_EQ(At("Ghost_Event").x, -300.0f);
  std::fflush(stdout);
  const std::string out = testing::internal::GetCapturedStdout();
  EXPECT_NE(out.find("\"NodeX\" has no number after \"Node\""), std::string::npos);
}

// Node0 and Node1 share one place, so there is no distance to walk and no direction between them.
// Three steps must be enough to pass both and aim at index 2, whose x of -300 lies left of -59 and
// so turns the sprite.
TEST_F(GhostPath, ANodeUnderTheWalkerIsReachedAtOnce) {
  Nodes({{"Node0", {-59, -500}}, {"Node1", {-59, -500}}, {"Node2", {-300, -500}}});
  Start("Library_1_Somnel");
  Ghost()->RunEvent();
  room_.Steps(3);
  EXPECT_EQ(Ghost()->nodeIndex, 2);
  room_.Steps(2 * kSecond);
  EXPECT_FALSE(Ghost()->walking);
  EXPECT_EQ(TestRoom::Object("Ghost_Event")->GetComponent<SpriteRenderer>()->GetName(), "sil_side");
  EXPECT_TRUE(TestRoom::Object("Ghost_Event")->GetComponent<SpriteRenderer>()->flipX) << "walking left";
}

// An empty path must end like a finished one, with walking false and the ghost hidden, and the
// lack of nodes is reported in the output.
TEST_F(GhostPath, WithoutNodesTheWalkEndsAtOnce) {
  testing::internal::CaptureStdout();
  Nodes({});
  Start("Library_1_Somnel");
  Ghost()->RunEvent();
  room_.Steps(2);
  EXPECT_FALSE(Ghost()->walking);
  EXPECT_FALSE(TestRoom::Object("Ghost_Event")->GetComponent<SpriteRenderer>()->visible);
  std::fflush(stdout);
  const std::string out = testing::internal::GetCapturedStdout();
  EXPECT_NE(out.find("no \"Node\" objects for \"Ghost_Event\""), std::string::npos);
}

}  // namespace
