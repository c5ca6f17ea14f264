// The pad read as keys, without SDL: the stick's dead zone, dominant axis and hysteresis,
// and how several controls and several pads share one key.
#include <gtest/gtest.h>

#include <vector>

#include "platform/Keys.h"
#include "platform/PadInput.h"
#include "platform/PadStick.h"

namespace {

// Each row moves one stick through its positions in turn and names the arrow held after
// the last one (0: none).
struct StickCase {
  const char* what;
  // Applied in order to one stick, because the arrow held so far decides how the next position is
  // read.
  std::vector<std::pair<float, float>> moves;
  uint16_t held;
};

TEST(PadStick, DeadZoneDominantAxisAndHysteresis) {
  using namespace keys;
  const StickCase cases[] = {
      {"at rest", {{0.0f, 0.0f}}, 0},
      {"below the dead zone", {{0.34f, 0.0f}}, 0},
      {"below the dead zone on both axes", {{0.3f, -0.3f}}, 0},
      {"at the dead zone", {{0.35f, 0.0f}}, kRight},
      {"left", {{-0.8f, 0.1f}}, kLeft},
      {"up (y grows downwards)", {{0.0f, -0.9f}}, kUp},
      {"down", {{0.1f, 0.6f}}, kDown},
      {"diagonal, x leads", {{0.7f, 0.5f}}, kRight},
      {"diagonal, y leads", {{-0.5f, -0.7f}}, kUp},
      {"exact diagonal from rest goes sideways", {{0.6f, 0.6f}}, kRight},
      {"held, eased back inside the dead zone", {{0.5f, 0.0f}, {0.3f, 0.0f}}, kRight},
      {"held, eased back to the release point", {{0.5f, 0.0f}, {0.25f, 0.0f}}, kRight},
      {"held, eased back below the release point", {{0.5f, 0.0f}, {0.24f, 0.0f}}, 0},
      {"from rest, between release and press", {{0.3f, 0.0f}}, 0},
      {"let go, then between release and press", {{0.5f, 0.0f}, {0.1f, 0.0f}, {0.3f, 0.0f}}, 0},
      {"held, the other axis draws level", {{0.6f, 0.0f}, {0.6f, 0.65f}}, kRight},
      {"held, the other axis leads clearly", {{0.6f, 0.0f}, {0.5f, 0.65f}}, kDown},
      {"held, swung through to the other side", {{0.6f, 0.0f}, {-0.6f, 0.0f}}, kLeft},
      {"held, the other axis leads inside the dead zone", {{0.5f, 0.0f}, {0.26f, 0.34f}}, kRight},
  };
  for (const StickCase& c : cases) {
    // A new stick for each row, since a held arrow would carry over and change how the next row
    // starts.
    PadStick stick;
    for (auto [x, y] : c.moves) stick.Move(x, y);
    EXPECT_EQ(stick.Key(), c.held) << c.what;
  }
}

// Reduces the changes to pairs that can be compared with a literal list. The order is kept, so the
// tests also check which change comes first.
std::vector<std::pair<uint16_t, bool>> Plain(const std::vector<PadKeyChange>& changes) {
  std::vector<std::pair<uint16_t, bool>> out;
  for (const PadKeyChange& c : changes) out.push_back({c.key, c.down});
  return out;
}
using Changes = std::vector<std::pair<uint16_t, bool>>;

TEST(PadInput, ButtonsGiveTheKeysThePromptsName) {
  using namespace keys;
  EXPECT_EQ(PadInput::KeyOf(PadButton::A), kKeyX);
  // B and Y give the same key, as do Start and Back, so a key can have several holders even on one
  // pad.
  EXPECT_EQ(PadInput::KeyOf(PadButton::B), kSpace);
  EXPECT_EQ(PadInput::KeyOf(PadButton::Y), kSpace);
  EXPECT_EQ(PadInput::KeyOf(PadButton::Start), kEscape);
  EXPECT_EQ(PadInput::KeyOf(PadButton::Back), kEscape);
  EXPECT_EQ(PadInput::KeyOf(PadButton::DpadUp), kUp);
  EXPECT_EQ(PadInput::KeyOf(PadButton::DpadDown), kDown);
  EXPECT_EQ(PadInput::KeyOf(PadButton::DpadLeft), kLeft);
  EXPECT_EQ(PadInput::KeyOf(PadButton::DpadRight), kRight);
  // 0 stands for no key, as it does for a stick at rest.
  EXPECT_EQ(PadInput::KeyOf(PadButton::X), 0);
}

// A change is reported only when a key's first holder presses it or its last holder lets go. An
// empty list therefore means that the control moved but the key did not.
TEST(PadInput, AStickAndADpadHeldTogetherReleaseOnlyWhenBothLetGo) {
  using namespace keys;
  PadInput pads;
  EXPECT_EQ(Plain(pads.Stick(1, 0.0f, -0.8f)), (Changes{{kUp, true}}));
  EXPECT_EQ(Plain(pads.Button(1, PadButton::DpadUp, true)), Changes{});
  EXPECT_EQ(Plain(pads.Stick(1, 0.0f, 0.0f)), Changes{});
  EXPECT_EQ(Plain(pads.Button(1, PadButton::DpadUp, false)), (Changes{{kUp, false}}));
  // Both held in different directions: both keys are down, as two keyboard keys would be.
  EXPECT_EQ(Plain(pads.Stick(1, 0.9f, 0.0f)), (Changes{{kRight, true}}));
  EXPECT_EQ(Plain(pads.Button(1, PadButton::DpadDown, true)), (Changes{{kDown, true}}));
  // Only Right goes up; Down still has the D-pad holding it.
  EXPECT_EQ(Plain(pads.Stick(1, 0.0f, 0.0f)), (Changes{{kRight, false}}));
}

TEST(PadInput, TheStickTurningGivesTheOldArrowUpThenTheNewOneDown) {
  using namespace keys;
  PadInput pads;
  pads.Stick(1, 0.9f, 0.0f);
  // x falls to 0.2, under the release point, while y reaches 0.9, so a single call returns both
  // changes. With the release first, a listener applying them in order never sees both arrows
  // down.
  EXPECT_EQ(Plain(pads.Stick(1, 0.2f, 0.9f)), (Changes{{kRight, false}, {kDown, true}}));
}

TEST(PadInput, BAndYShareSpace) {
  using namespace keys;
  PadInput pads;
  EXPECT_EQ(Plain(pads.Button(1, PadButton::B, true)), (Changes{{kSpace, true}}));
  EXPECT_EQ(Plain(pads.Button(1, PadButton::Y, true)), Changes{});
  // Y still holds Space. Reporting a release here would drop the key under a pressed button.
  EXPECT_EQ(Plain(pads.Button(1, PadButton::B, false)), Changes{});
  EXPECT_EQ(Plain(pads.Button(1, PadButton::Y, false)), (Changes{{kSpace, false}}));
}

// The first argument tells the pads apart, and holders are counted across them: pad 1 letting go
// of A leaves X down until pad 2 does the same.
TEST(PadInput, SeveralPadsAllDriveAndNeverReleaseEachOther) {
  using namespace keys;
  PadInput pads;
  EXPECT_EQ(Plain(pads.Button(1, PadButton::A, true)), (Changes{{kKeyX, true}}));
  EXPECT_EQ(Plain(pads.Button(2, PadButton::A, true)), Changes{});
  EXPECT_EQ(Plain(pads.Button(1, PadButton::A, false)), Changes{});
  EXPECT_EQ(Plain(pads.Button(2, PadButton::A, false)), (Changes{{kKeyX, false}}));
  EXPECT_EQ(Plain(pads.Stick(2, -0.9f, 0.0f)), (Changes{{kLeft, true}}));
}

TEST(PadInput, APadPulledOutLetsGoOfEverythingItHeld) {
  using namespace keys;
  PadInput pads;
  pads.Stick(1, 0.9f, 0.0f);
  // Right now has two holders on this pad, the stick and the D-pad, and Remove must drop both to
  // release it.
  pads.Button(1, PadButton::DpadRight, true);
  pads.Button(1, PadButton::Start, true);
  pads.Button(2, PadButton::Start, true);
  // Right goes up once though two controls held it; Escape stays down for pad 2.
  EXPECT_EQ(Plain(pads.Remove(1)), (Changes{{kRight, false}}));
  // Removing a pad that is already gone is harmless and reports nothing.
  EXPECT_EQ(Plain(pads.Remove(1)), Changes{});
  EXPECT_EQ(Plain(pads.Remove(2)), (Changes{{kEscape, false}}));
  // A release the pad sends after it was forgotten changes nothing.
  EXPECT_EQ(Plain(pads.Button(1, PadButton::Start, false)), Changes{});
}

// The raw range is lopsided, -32768 to 32767, and both ends must come out as a full 1. Dividing by
// 32767 alone would give -1.00003 at the low end, and by 32768 alone 0.99997 at the high end; both
// miss the few-ulp tolerance of EXPECT_FLOAT_EQ.
TEST(PadInput, AxisValuesCoverTheFullTravel) {
  EXPECT_FLOAT_EQ(PadInput::AxisValue(32767), 1.0f);
  EXPECT_FLOAT_EQ(PadInput::AxisValue(-32768), -1.0f);
  EXPECT_FLOAT_EQ(PadInput::AxisValue(0), 0.0f);
}

}  // namespace
