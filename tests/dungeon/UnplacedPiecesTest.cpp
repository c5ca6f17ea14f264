// The dungeon pieces no room of the story places (the bridges over a drop, the stone
// button, the pressure mat and its door) on a copy of the last dungeon room with them
// added far from its own things.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "graphics/SpriteRenderer.h"
#include "graphics/TextRenderer.h"
#include "objects/LevelTransitor.h"
#include "physics/RigidBody.h"
#include "scripts/player/PlayerBehaviour.h"
#include "scripts/player/switches/DoorBehaviour.h"
#include "scripts/player/switches/MovingButton.h"
#include "scripts/player/switches/SwitchBehaviour.h"
#include "scripts/player/tiles/Bridge.h"
#include "scripts/player/tiles/Bridge_Manager.h"
#include "scripts/player/tiles/Bridge_Void.h"
#include "tests/library/LibraryRoom.h"
#include "tests/support/Dump.h"
#include "tests/support/Files.h"
#include "tests/support/LevelEntry.h"

namespace {

constexpr const char* kRoom = "Dungeon_Final";

// Builds the JSON text of one level object. Transform is always there; a texture adds a
// SpriteRenderer, body a RigidBody and a script name a Behaviour. An empty texture or script
// leaves that part out of the component list, which is how the plain marker and the bare stones
// are made.
std::string Piece(const std::string& name, const std::string& script, int id, float x, float y,
                  const std::string& texture = "", bool body = false) {
  std::vector<std::string> parts = {"Transform"};
  std::string sprite;
  if (!texture.empty()) {
    parts.push_back("SpriteRenderer");
    sprite = entry::Member("SpriteRenderer", R"({"name": ")" + texture + R"(", "visible": true, "play": false,
        "color": {"R": 255, "G": 255, "B": 255, "A": 255}})");
  }
  // The body is only named in the component list; no settings member is written for it, unlike the
  // sprite.
  if (body) parts.push_back("RigidBody");
  if (!script.empty()) parts.push_back("Behaviour");
  std::string list;
  // Quotes each name and puts a comma before all but the first, giving "Transform", "RigidBody"
  // for a stone.
  for (const std::string& p : parts) list += (list.empty() ? "\"" : ", \"") + p + "\"";
  return entry::Object("", name, list,
                       entry::Members({entry::Id(id), entry::Transform(x, y, 1, 144, 144), sprite,
                                       script.empty() ? "" : entry::Script(script)}));
}

// Writes the added pieces into the room's level before a test starts it. The tests then call the
// contact handlers directly, so nobody has to walk to the pieces and no stray contact disturbs the
// counts.
class UnplacedPieces : public LibraryRoom {
 protected:
  void SetUp() override {
    Json::Value level = tree_.Level(kRoom);
    // Each group has its own column, at x -6000, -7000 or -8000, with 300 units between
    // neighbours. The digit in a name matters: a button finds its stones by it, so renaming a
    // piece changes what it works with. The mat and door scripts go by "Switch" and "Door" here,
    // though their classes are SwitchBehaviour and DoorBehaviour.
    const std::vector<std::string> added = {
        Piece("Bridge_Manager", "Bridge_Manager", 9001, -6000, 0),
        Piece("Bridge_0", "Bridge", 9002, -6000, 300),
        Piece("Bridge_Void_0", "Bridge_Void", 9003, -6000, 600),
        Piece("SpawnPosBridge", "", 9004, -6000, 900),
        Piece("MovButton2", "MovingButton", 9005, -7000, 0, "MovKeyStep"),
        Piece("MovButton1", "MovingButton", 9006, -7000, 300, "MovKeyStep"),
        Piece("Stone2", "", 9007, -7000, 600, "", true),
        Piece("Stone2_Far", "", 9008, -7000, 900, "", true),
        Piece("Stone1", "", 9009, -7000, 1200, "", true),
        Piece("Stone5", "", 9010, -7000, 1500, "", true),
        Piece("Stone6", "", 9011, -7000, 1800, "", true),
        Piece("Mat", "Switch", 9012, -8000, 0, "CensorMat"),
        Piece("Door1", "Door", 9013, -8000, 300, "DoorRedLight"),
    };
    for (const std::string& text : added) level["GameObjects"].append(ParseJson(text));
    // The old door's notice goes on the camera's own text.
    for (Json::Value& object : level["GameObjects"]) {
      if (object["Name"].asString() != "Camera") continue;
      // The component has to be named in the list as well as given its settings. The text starts
      // empty, so anything found in it later was put there by the door.
      object["Components"].append("TextRenderer");
      object["TextRenderer"] = ParseJson(R"({"string": "", "size": 40, "lineHeight": 1, "visible": true,
          "color": {"R": 255, "G": 255, "B": 255, "A": 255}})");
    }
    tree_.WriteLevel(kRoom, level);
  }
  static PlayerBehaviour* Hero() { return TestRoom::Script<PlayerBehaviour>("Player"); }
  static GameObject* Who(bool clone) { return TestRoom::Object(clone ? "Player_Clone" : "Player"); }
  static Bridge_Manager* Manager() { return TestRoom::Script<Bridge_Manager>("Bridge_Manager"); }
  static glm::vec2 Velocity(const std::string& stone) {
    return TestRoom::Object(stone)->GetComponent<RigidBody>()->velocity;
  }
  static SpriteRenderer* Sprite(const std::string& name) {
    return TestRoom::Object(name)->GetComponent<SpriteRenderer>();
  }
  // The clone out and under the keys.
  void SpawnClone() {
    // Space brings the clone out and hands it the keys; the two steps let that happen before the
    // checks, which every test that needs a second body relies on.
    room_.Tap(keys::kSpace);
    room_.Steps(2);
    ASSERT_NE(TestRoom::Object("Player_Clone"), nullptr);
    ASSERT_TRUE(Hero()->cloneActive);
    ASSERT_FALSE(Hero()->controllingPlayer);
  }
};

// ---- The bridges ----

struct DropCase {
  bool clone;     // who steps over the drop
  bool onPlanks;  // with the planks under him
  // Follows onPlanks alone: hero and clone are treated alike.
  bool falls;
};

class BridgeDrop : public UnplacedPieces, public ::testing::WithParamInterface<DropCase> {};

TEST_P(BridgeDrop, OverTheDropOffThePlanksFallsAndOnThemWalksOn) {
  Start(kRoom);
  if (GetParam().clone) SpawnClone();
  GameObject* who = Who(GetParam().clone);
  // The planks are reported before the drop and no step runs between, so the manager sees both
  // facts together when it decides in the next step.
  if (GetParam().onPlanks) TestRoom::Script<Bridge>("Bridge_0")->OnCollisionEnter(who);
  TestRoom::Script<Bridge_Void>("Bridge_Void_0")->OnCollisionEnter(who);
  EXPECT_FALSE(Hero()->controllable) << "the drop's edge takes control at once";
  room_.Steps(1);
  EXPECT_EQ(Manager()->falling, GetParam().falls);
  EXPECT_EQ(Hero()->controllable, !GetParam().falls) << "the planks give control back";
  // On the planks there is nothing more to follow; the rest traces a fall through its fade to the
  // respawn.
  if (!GetParam().falls) return;
  EXPECT_FALSE(Manager()->playerOverVoid || Manager()->cloneOverVoid || Manager()->playerOnBridge ||
               Manager()->cloneOnBridge)
      << "a fall forgets where everybody stood";
  // Ends with the fall or after ten seconds, so a fade that never finishes fails the next check
  // instead of hanging.
  for (int i = 0; i < 600 && Manager()->falling; ++i) room_.Steps(1);
  EXPECT_FALSE(Manager()->falling) << "the fade ends the fall";
  EXPECT_FALSE(Hero()->cloneActive);
  EXPECT_TRUE(Hero()->controllable);
  // The marker's place becomes the hero's new home as well as where he stands. This holds when the
  // clone was the one who fell too: the clone is gone and the hero is the one moved.
  const glm::vec3 spawn = At("SpawnPosBridge");
  EXPECT_EQ(Hero()->homePosition, spawn);
  EXPECT_FLOAT_EQ(At("Player").x, spawn.x);
}

INSTANTIATE_TEST_SUITE_P(Walkers, BridgeDrop,
                         ::testing::Values(DropCase{false, false, true}, DropCase{false, true, false},
                                           DropCase{true, false, true}, DropCase{true, true, false}));

TEST_F(UnplacedPieces, LeavingThePlanksOverTheDropIsAFallAndASecondFallWaitsForTheFirst) {
  testing::internal::CaptureStdout();
  Start(kRoom);
  GameObject* hero = Who(false);
  TestRoom::Script<Bridge>("Bridge_0")->OnCollisionEnter(hero);
  TestRoom::Script<Bridge_Void>("Bridge_Void_0")->OnCollisionEnter(hero);
  room_.Steps(2);
  EXPECT_FALSE(Manager()->falling);
  // Only the planks are left; the drop's contact was never ended, so the manager still has him
  // over it and the next step starts the fall.
  TestRoom::Script<Bridge>("Bridge_0")->OnCollisionExit(hero);
  room_.Steps(1);
  ASSERT_TRUE(Manager()->falling);
  Manager()->Fall();  // under way: nothing more
  for (int i = 0; i < 600 && Manager()->falling; ++i) room_.Steps(1);
  // Taking the output also ends the capture, so the dump below is not part of the lines being
  // counted.
  const std::vector<std::string> lines = TraceLinesOf(testing::internal::GetCapturedStdout());
  int falls = 0, respawns = 0;
  for (const std::string& line : lines) {
    // Counts a line with " fall" but leaves out one where a blank follows the word, so a trace
    // line that goes on after "fall" is not taken for a start. The comparison adds 0 or 1.
    falls += line.find(" fall") != std::string::npos && line.find(" fall ") == std::string::npos;
    respawns += line.find(" respawn") != std::string::npos;
  }
  EXPECT_EQ(falls, 1);
  EXPECT_EQ(respawns, 1);
  const Json::Value state = room_.Dump();
  const Json::Value& fields = dump::Fields(state, "Bridge_Manager");
  // Checks that the dump carries each flag as a boolean, not what its value is.
  for (const char* flag : {"playerOverVoid", "playerOnBridge", "cloneOverVoid", "cloneOnBridge", "falling", "fallHandled"})
    EXPECT_TRUE(fields[flag].isBool()) << flag;
}

// ---- The stone button ----

TEST_F(UnplacedPieces, TheButtonPushesItsStonesAsideUntilTheLastOneLeaves) {
  Start(kRoom);
  SpawnClone();
  auto* button = TestRoom::Script<MovingButton>("MovButton2");
  EXPECT_EQ(button->number, 2);
  // This button counts both bodies, and the two contacts bring occupants to 2. It lets go only at
  // 0, so the first exit below must change nothing that shows.
  button->OnCollisionEnter(Who(true));
  button->OnCollisionEnter(Who(false));
  EXPECT_TRUE(button->pressed);
  EXPECT_EQ(button->occupants, 2);
  EXPECT_EQ(Sprite("MovButton2")->name, "MovBtnAnim");
  // The pressed look is one held frame of the animation, so play has to be off or the picture
  // would run on.
  EXPECT_EQ(Sprite("MovButton2")->currentFrame, 5);
  EXPECT_FALSE(Sprite("MovButton2")->play);
  // Every stone with the button's number is pushed, not just the first one found, which is why the
  // level holds two for number 2.
  for (const char* stone : {"Stone2", "Stone2_Far"}) EXPECT_FLOAT_EQ(Velocity(stone).x, -700.0f) << stone;
  EXPECT_FLOAT_EQ(Velocity("Stone1").x, 0.0f) << "another button's stone";
  button->OnCollisionExit(Who(true));
  EXPECT_TRUE(button->pressed) << "one still stands on it";
  button->OnCollisionExit(Who(false));
  EXPECT_FALSE(button->pressed);
  EXPECT_EQ(Sprite("MovButton2")->name, "MovKeyStep");
  for (const char* stone : {"Stone2", "Stone2_Far"}) EXPECT_NEAR(Velocity(stone).x, 0.0f, 1e-3f) << stone;
}

TEST_F(UnplacedPieces, TheFriendsButtonIsHisAloneAndPartsItsTwoStones) {
  Start(kRoom);
  auto* button = TestRoom::Script<MovingButton>("MovButton1");
  // The button hides itself in its own update, so a step has to run before its sprite is checked.
  room_.Steps(1);
  EXPECT_FALSE(Sprite("MovButton1")->visible) << "unseen without the clone";
  button->OnCollisionEnter(Who(false));
  EXPECT_FALSE(button->pressed) << "the hero cannot press it";
  SpawnClone();
  EXPECT_TRUE(Sprite("MovButton1")->visible);
  button->OnCollisionEnter(Who(true));
  ASSERT_TRUE(button->pressed);
  // The pair moves apart along y at equal speed. The still Stone6 shows that the button picks its
  // partners and does not push everything nearby.
  EXPECT_FLOAT_EQ(Velocity("Stone1").y, -650.0f);
  EXPECT_FLOAT_EQ(Velocity("Stone5").y, 650.0f);
  EXPECT_FLOAT_EQ(Velocity("Stone6").y, 0.0f);
  // He was never counted when he stepped on, so his leaving must not lower the count; otherwise
  // the button would release under the clone.
  button->OnCollisionExit(Who(false));
  EXPECT_TRUE(button->pressed) << "the hero stepping off is ignored";
  button->OnCollisionExit(Who(true));
  EXPECT_FALSE(button->pressed);
  EXPECT_NEAR(Velocity("Stone1").y, 0.0f, 1e-3f);
  const Json::Value state = room_.Dump();
  // The dump is read after the release, so it must show the count back at 0 and not below it.
  const Json::Value& fields = dump::Fields(state, "MovButton1");
  EXPECT_EQ(fields["number"].asInt(), 1);
  EXPECT_EQ(fields["occupants"].asInt(), 0);
  EXPECT_FALSE(fields["pressed"].asBool());
}

// ---- The mat and its door ----

TEST_F(UnplacedPieces, TheMatArmsTheDoorWhileAnyoneStandsOnIt) {
  Start(kRoom);
  SpawnClone();
  auto* mat = TestRoom::Script<SwitchBehaviour>("Mat");
  auto* door = TestRoom::Script<DoorBehaviour>("Door1");
  TextRenderer* notice = TestRoom::Object("Camera")->GetComponent<TextRenderer>();
  // Touching the door before anyone is on the mat sets the baseline: the same contact gives the
  // notice later only because the door has been armed.
  door->OnCollisionEnter(Who(false));
  EXPECT_EQ(notice->text, "") << "unarmed, the door says nothing";
  mat->OnCollisionEnter(Who(true));
  // Two bodies on the mat, so the first exit leaves one and the door must stay armed; only the
  // second exit disarms it and puts both textures back.
  mat->OnCollisionEnter(Who(false));
  EXPECT_TRUE(door->armed);
  EXPECT_EQ(Sprite("Mat")->name, "CensorMat_Down");
  EXPECT_EQ(Sprite("Door1")->name, "Door_Anim");
  EXPECT_TRUE(Sprite("Door1")->play);
  mat->OnCollisionExit(Who(false));
  EXPECT_TRUE(door->armed) << "the clone still holds the mat";
  // The contact is reported again because the notice is given on touching the door, not on arming
  // it.
  door->OnCollisionEnter(Who(false));
  EXPECT_EQ(notice->text, DoorBehaviour::kNotice);
  mat->OnCollisionExit(Who(true));
  EXPECT_FALSE(door->armed);
  EXPECT_EQ(Sprite("Mat")->name, "CensorMat");
  EXPECT_EQ(Sprite("Door1")->name, "DoorRedLight");
}

}  // namespace
