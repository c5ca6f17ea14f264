// The order of script notifications at start-up, on switches and on resets, and what
// suspend and resume keep.
#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "logic/Behaviour.h"
#include "logic/ScriptRegistry.h"
#include "objects/GameObject.h"
#include "objects/Level_Manager.h"
#include "objects/Transform.h"
#include "platform/Keys.h"
#include "tests/support/FixtureTree.h"
#include "tests/support/LevelEntry.h"
#include "tests/support/SpyScript.h"
#include "tests/support/TestRoom.h"

namespace {

using Lines = std::vector<std::string>;

// The component order matters: the tests reach the Transform as components[0] and the Behaviour as
// components[1].
std::string SpyEntry(const std::string& name, int id) {
  return entry::Object("Thing", name, entry::List({"Transform", "Behaviour"}),
                       entry::Members({entry::Id(id), entry::Script("Spy")}));
}

// Requests another level from its OnLevelStart: such a request, made during a switch,
// is lost.
class Requester : public Script<Requester> {
 public:
  void Update() override {}
  void Start() override {}
  void OnLevelStart() override { RequestLevel("A"); }
};

class LevelSwitch : public ::testing::Test {
 protected:
  void SetUp() override {
    tree_.AddArchetype("thing", R"({"Archetype": "Thing", "Name": "Thing"})");
    tree_.AddLevel("A", {SpyEntry("SpyA", 1), SpyEntry("SpyA2", 2)});
    tree_.AddLevel("B", {SpyEntry("SpyB", 1)});
    tree_.AddLevel("C", {R"({"Archetype": "Thing", "Name": "Req", "Components": ["Behaviour"],
                            "Behaviour": {"Script": "Requester"}})"});
    tree_.AddLevel("Dungeon_A_B", {SpyEntry("SpyD", 1)});
    RegisterSpyScripts();
    ScriptRegistry::Install({{"Requester", [] { return new Requester(); }}});
    // Take hands over the logged lines and empties the log, so each test starts from nothing and
    // later calls return only what was logged since the previous one.
    SpyLog::Take();
  }
  void Start(const std::string& level) {
    room_.Start(level);
  }
  // RequestLevel only records the name; the switch happens in the frame that follows, so without
  // that frame the old level would still be current.
  void Switch(const std::string& level) {
    RequestLevel(level);
    room_.Frames(1);
  }
  TestRoom room_;
  FixtureTree& tree_ = room_.Tree();
};

TEST_F(LevelSwitch, StartUpStartsTheLevelBeforeItsScripts) {
  Start("A");
  EXPECT_EQ(SpyLog::Take(),
            (Lines{"SpyA:LevelStart", "SpyA2:LevelStart", "SpyA:Start", "SpyA2:Start"}));
}

// A first visit runs Start before LevelStart, the opposite of start-up. A level that is already
// loaded gets LevelStart alone, because its scripts have started before.
TEST_F(LevelSwitch, SwitchToUnloadedThenReturnToLoaded) {
  Start("A");
  SpyLog::Take();
  GameObject* spyA = FindObject("SpyA");
  Switch("B");
  EXPECT_EQ(SpyLog::Take(),
            (Lines{"SpyA:LevelEnd", "SpyA2:LevelEnd", "SpyB:Start", "SpyB:LevelStart"}));
  EXPECT_EQ(LEVELMANAGER->PreviousLevelName(), "A");
  Switch("A");
  EXPECT_EQ(SpyLog::Take(), (Lines{"SpyB:LevelEnd", "SpyA:LevelStart", "SpyA2:LevelStart"}));
  EXPECT_EQ(FindObject("SpyA"), spyA) << "a return resumes the same objects";
}

TEST_F(LevelSwitch, ResumeRestoresEveryActiveFlagExactly) {
  Start("A");
  GameObject* spyA = FindObject("SpyA");
  // Leaving A turns every component off, whatever its state was. Switching one off beforehand
  // tells a true restore from a resume that simply turns everything on: on return the first must
  // still be off and the second on.
  spyA->components[0]->active = false;
  Switch("B");
  for (Component* c : spyA->components) EXPECT_FALSE(c->active);
  Switch("A");
  EXPECT_FALSE(spyA->components[0]->active);
  EXPECT_TRUE(spyA->components[1]->active);
}

TEST_F(LevelSwitch, ResetReloadsTheCurrentLevelFromItsFile) {
  Start("A");
  Switch("B");
  // A mark on the old object: fresh objects from the file do not carry it.
  FindObject("SpyB")->components[0]->active = false;
  SpyLog::Take();
  // The flag is acted on during the next frame. A reset logs no LevelEnd, and its LevelStart comes
  // before Start, as at start-up.
  ENGINE->resetPending = true;
  room_.Frames(1);
  EXPECT_EQ(SpyLog::Take(), (Lines{"SpyB:LevelStart", "SpyB:Start"}));
  EXPECT_TRUE(FindObject("SpyB")->components[0]->active);
  // The reset also forgets the level that was left: there is no previous level to name or search,
  // and A is no longer loaded. The switch to A below therefore runs Start again instead of only
  // resuming.
  EXPECT_EQ(LEVELMANAGER->previousLevel, nullptr);
  EXPECT_EQ(LEVELMANAGER->PreviousLevelName(), "");
  EXPECT_EQ(LEVELMANAGER->FindInPreviousLevel("SpyA"), nullptr);
  EXPECT_FALSE(LEVELMANAGER->levels["A"]->loaded);
  Switch("A");
  EXPECT_EQ(SpyLog::Take(), (Lines{"SpyB:LevelEnd", "SpyA:Start", "SpyA2:Start",
                                   "SpyA:LevelStart", "SpyA2:LevelStart"}));
}

TEST_F(LevelSwitch, JumpKeySwitchesThenResetsAtTheEndOfTheNextFrame) {
  Start("A");
  SpyLog::Take();
  room_.Down(keys::kF4);  // F4 alone
  room_.Frames(1);
  room_.Up(keys::kF4);
  room_.Frames(1);  // the release is seen after this frame
  EXPECT_TRUE(SpyLog::Take().empty());
  EXPECT_EQ(CurrentLevelName(), "A");
  room_.Frames(1);
  // One frame does both jobs. The first four lines are the switch from A to the dungeon, which
  // loads it and so runs Start first; the last two are the reset that follows, with LevelStart
  // first and no LevelEnd.
  EXPECT_EQ(SpyLog::Take(),
            (Lines{"SpyA:LevelEnd", "SpyA2:LevelEnd", "SpyD:Start", "SpyD:LevelStart",
                   "SpyD:LevelStart", "SpyD:Start"}));
  EXPECT_EQ(CurrentLevelName(), "Dungeon_A_B");
}

TEST_F(LevelSwitch, TheLastRequestOfAFrameWins) {
  Start("A");
  SpyLog::Take();
  // The second request replaces this one, so the dungeon is never entered and its spy logs
  // nothing.
  RequestLevel("Dungeon_A_B");
  RequestLevel("B");
  room_.Frames(1);
  EXPECT_EQ(CurrentLevelName(), "B");
  EXPECT_EQ(SpyLog::Take(),
            (Lines{"SpyA:LevelEnd", "SpyA2:LevelEnd", "SpyB:Start", "SpyB:LevelStart"}));
}

TEST_F(LevelSwitch, ARequestMadeDuringASwitchIsLost) {
  Start("B");
  // Requester asks for A while this switch is still running. Had the request survived, one of the
  // two extra frames below would have left C.
  Switch("C");
  EXPECT_EQ(CurrentLevelName(), "C");
  EXPECT_FALSE(LEVELMANAGER->levelRequested);
  room_.Frames(2);
  EXPECT_EQ(CurrentLevelName(), "C");
}

// The level is treated as a loaded one: LevelEnd, then LevelStart, with no Start. It also becomes
// its own previous level.
TEST_F(LevelSwitch, ARequestForTheCurrentLevelEndsAndRestartsIt) {
  Start("B");
  SpyLog::Take();
  Switch("B");
  EXPECT_EQ(SpyLog::Take(), (Lines{"SpyB:LevelEnd", "SpyB:LevelStart"}));
  EXPECT_EQ(LEVELMANAGER->PreviousLevelName(), "B");
}

TEST_F(LevelSwitch, AnUnlistedRequestIsDropped) {
  Start("A");
  SpyLog::Take();
  // No level of this name was added. The request is cleared without ending A, so no script hears
  // of it.
  Switch("Nowhere");
  EXPECT_EQ(CurrentLevelName(), "A");
  EXPECT_FALSE(LEVELMANAGER->levelRequested);
  EXPECT_TRUE(SpyLog::Take().empty());
}

TEST_F(LevelSwitch, RunTimeObjectsJoinTheCurrentLevel) {
  Start("A");
  // The new object goes to the end of the current level's sceneObjects and can be found by name at
  // once. Its id is 0, as for a level entry that gives none.
  GameObject* made = CreateObject("Player_Clone");
  EXPECT_EQ(made->id, 0);
  EXPECT_EQ(FindObject("Player_Clone"), made);
  EXPECT_EQ(LEVELMANAGER->currentLevel->sceneObjects.back(), made);
}

}  // namespace
