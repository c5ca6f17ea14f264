// A level start (a switch or a reset) forgets the key releases that nobody read, so that
// a key let go during a fade is not a press on the next screen; a key still held keeps
// its latch, and its release there is the press it always was. Keys go through the
// platform's queue into the real frame; a script polls the key on each screen.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/InputSys.h"
#include "platform/Keys.h"
#include "tests/support/LevelEntry.h"
#include "tests/support/TestRoom.h"

namespace {

constexpr uint16_t kKey = keys::kDown;

// Polls kKey every step while `polling` is set (the screen reads the key), and counts
// the presses it saw in its own level.
class Poller : public Script<Poller> {
 public:
  void Start() override {}
  void Update() override {
    if (polling && IsKeyReleased(kKey)) ++presses;
  }
  bool polling = true;
  int presses = 0;
};

std::string PollerIn(int id) {
  return entry::Object("Thing", "Poller", entry::List({"Behaviour"}),
                       entry::Members({entry::Id(id), entry::Script("Poller")}));
}

// What happens to the key around the end of the frame that leaves screen A.
enum class Around {
  ReleasedDuringAFade,        // held and read on A, let go while A reads nothing, then the switch
  HeldAcrossTheSwitch,        // held and read on A, still held when B starts, let go on B
  PressedAndReleasedInTheSwitchFrame,  // held and read on A, let go in the frame that switches
  ReleasedBeforeAReset,       // as the fade, but the level is reset instead of left
};

struct LatchCase {
  const char* name;
  Around around;
  int pressesOnA;  // A reads the release in the frame it arrives
  int pressesOnB;  // the next screen (B, or A again after the reset)
};

class LevelStartLatch : public ::testing::TestWithParam<LatchCase> {
 protected:
  void SetUp() override {
    room_.Tree().AddArchetype("thing", R"({"Archetype": "Thing", "Name": "Thing"})");
    room_.Tree().AddLevel("A", {PollerIn(1)});
    room_.Tree().AddLevel("B", {PollerIn(1)});
    room_.AddScript("Poller", [] { return new Poller(); });
  }
  static Poller* Here() { return TestRoom::Script<Poller>("Poller"); }
  TestRoom room_;
};

TEST_P(LevelStartLatch, OnlyAKeyStillHeldCarriesItsLatchIntoTheNewScreen) {
  const LatchCase& c = GetParam();
  TestRoom& game = room_.Start("A");
  game.Frames(2);
  room_.Down(kKey);
  game.Frames(3);  // held, and read: latched
  ASSERT_TRUE(IsKeyDown(kKey));
  Poller* onA = Here();
  switch (c.around) {
    case Around::ReleasedDuringAFade:
      onA->polling = false;  // the fade: nothing reads the key
      room_.Up(kKey);
      game.Frames(3);
      game.GoTo("B");
      break;
    case Around::HeldAcrossTheSwitch:
      game.GoTo("B");
      room_.Up(kKey);
      break;
    case Around::PressedAndReleasedInTheSwitchFrame:
      room_.Up(kKey);
      game.GoTo("B");  // the release arrives in the frame whose end switches
      break;
    case Around::ReleasedBeforeAReset:
      onA->polling = false;
      room_.Up(kKey);
      game.Frames(3);
      ENGINE->resetPending = true;
      game.Frames(1);
      break;
  }
  const int pressesOnA = c.around == Around::ReleasedBeforeAReset ? 0 : onA->presses;
  game.Frames(5);
  const int pressesOnB = Here()->presses;
  ASSERT_EQ(TestRoom::Level(), c.around == Around::ReleasedBeforeAReset ? "A" : "B");
  EXPECT_EQ(pressesOnA, c.pressesOnA);
  EXPECT_EQ(pressesOnB, c.pressesOnB);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LevelStartLatch,
    ::testing::Values(LatchCase{"ReleasedDuringAFade", Around::ReleasedDuringAFade, 0, 0},
                      LatchCase{"HeldAcrossTheSwitch", Around::HeldAcrossTheSwitch, 0, 1},
                      LatchCase{"PressedAndReleasedInTheSwitchFrame",
                                Around::PressedAndReleasedInTheSwitchFrame, 1, 0},
                      LatchCase{"ReleasedBeforeAReset", Around::ReleasedBeforeAReset, 0, 0}),
    [](const ::testing::TestParamInfo<LatchCase>& info) { return std::string(info.param.name); });

}  // namespace
