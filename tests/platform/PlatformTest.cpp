// The platform layer's pure parts: the key table, settings reading, directory listing
// and replay parsing.
#include <gtest/gtest.h>

#include <string>

#include "platform/Clock.h"
#include "platform/Directory.h"
#include "platform/HeadlessPlatform.h"
#include "platform/KeyTable.h"
#include "platform/Keys.h"
#include "platform/Profile.h"
#include "platform/ReplayInput.h"
#include "tests/support/FixtureTree.h"

namespace {

// Checks the pieces that feed input, settings and time to the game, each called directly without a
// window. Keys are looked up by scancode or by name, and the replay parser accepts the same kind
// of key names before handing its events to a HeadlessPlatform as messages. Tests that need files
// write them into a FixtureTree of their own. Failure takes three forms here: an empty optional
// for keys, the caller's default for settings, and false with an error text for replays.
TEST(KeyTable, EveryKeyTheGameReadsHasItsCode) {
  struct Row {
    int scancode;
    uint16_t vk;
  };
  // SDL scancodes of the keys the prompts name, and the codes scripts test.
  const Row rows[] = {
      {80, keys::kLeft}, {82, keys::kUp}, {79, keys::kRight}, {81, keys::kDown},
      {44, keys::kSpace}, {41, keys::kEscape}, {27, keys::kKeyX}, {6, keys::kKeyC},
      {226, keys::kAlt}, {230, keys::kAlt},  // both Alt keys
      {58, keys::kF1}, {59, keys::kF2}, {60, keys::kF3}, {61, keys::kF4},
      {4, keys::Letter('A')}, {29, keys::Letter('Z')}, {39, keys::Digit(0)},
      {30, keys::Digit(1)}, {40, keys::kReturn},
  };
  for (const Row& row : rows) {
    auto vk = VirtualKeyFromScancode(row.scancode);
    // ASSERT rather than EXPECT, because the next line dereferences the optional and must not run
    // when it is empty.
    ASSERT_TRUE(vk.has_value()) << "scancode " << row.scancode;
    EXPECT_EQ(*vk, row.vk) << "scancode " << row.scancode;
  }
  EXPECT_FALSE(VirtualKeyFromScancode(0).has_value());
}

// Names must match in case, so "left" is refused, while the hex prefix and digits may be in either
// case. A hex code needs at least one digit and must fit in 16 bits, which rules out 0x1FFFF. An
// empty optional never equals a key, so the equality checks also prove that a value was found.
TEST(KeyTable, NamesAndHexCodes) {
  EXPECT_EQ(VirtualKeyFromName("LEFT"), keys::kLeft);
  EXPECT_EQ(VirtualKeyFromName("ESCAPE"), keys::kEscape);
  EXPECT_EQ(VirtualKeyFromName("ALT"), keys::kAlt);
  EXPECT_EQ(VirtualKeyFromName("0x41"), keys::Letter('A'));
  EXPECT_EQ(VirtualKeyFromName("0X5a"), keys::Letter('Z'));
  EXPECT_FALSE(VirtualKeyFromName("0x").has_value());
  EXPECT_FALSE(VirtualKeyFromName("0x1FFFF").has_value());
  EXPECT_FALSE(VirtualKeyFromName("0xZZ").has_value());
  EXPECT_FALSE(VirtualKeyFromName("left").has_value());
}

// Sections and keys match without regard to case, and the windowsX under [other] must not be
// picked up. For numbers, an empty value gives the default but text without digits gives 0, not
// the default of 4. For strings, an empty value counts as present and comes back empty; only an
// absent key yields the default.
TEST(Profile, ReadsLikeTheIniFunctions) {
  FixtureTree tree;
  // Long enough to show that a value of 151 characters, with its slash, is not cut short.
  const std::string longDir(150, 'd');
  tree.Write("s.ini",
             "; settings\n[other]\nwindowsX=5\n[setting]\n  WindowsX = 1280px \nwindowsY=\n"
             "neg=-12\nletters=abc\nLevel_dir=" + longDir + "/\nquoted=\"a b\"\nempty=\n");
  const std::string path = tree.Path("s.ini");
  EXPECT_EQ(Profile::GetInt("Setting", "windowsX", 0, path), 1280);  // leading digits
  EXPECT_EQ(Profile::GetInt("Setting", "windowsY", 7, path), 7);     // empty: default
  EXPECT_EQ(Profile::GetInt("Setting", "absent", 9, path), 9);
  EXPECT_EQ(Profile::GetInt("Setting", "neg", 0, path), -12);
  EXPECT_EQ(Profile::GetInt("Setting", "letters", 4, path), 0);
  EXPECT_EQ(Profile::GetString("Setting", "Level_dir", "", path), longDir + "/");  // whole
  EXPECT_EQ(Profile::GetString("Setting", "quoted", "", path), "a b");
  EXPECT_EQ(Profile::GetString("Setting", "empty", "default", path), "");
  EXPECT_EQ(Profile::GetString("Setting", "absent", "Level not found", path), "Level not found");
  EXPECT_EQ(Profile::GetInt("Setting", "windowsX", 3, tree.Path("missing.ini")), 3);
}

TEST(Directory, ListsJsonFilesSortedBytewise) {
  FixtureTree tree;
  for (const char* name : {"b.json", "B.json", "a.JSON", "c.txt", "_z.json"})
    tree.Write(std::string("dir/") + name, "{}");
  tree.Write("dir/sub.json/inner.json", "{}");  // a directory is skipped
  const auto names = Directory::ListJson(tree.Path("dir/"));
  // Byte order puts capitals before the underscore and that before small letters: B is 0x42, _ is
  // 0x5F, a is 0x61. The extension matches in either case, so a.JSON is listed.
  EXPECT_EQ(names, (std::vector<std::string>{"B.json", "_z.json", "a.JSON", "b.json"}));
  EXPECT_TRUE(Directory::ListJson(tree.Path("nowhere/")).empty());
}

TEST(ReplayInput, ParsesEventsAndReportsBadLines) {
  FixtureTree tree;
  tree.Write("ok.replay",
             "# a comment\n0 down LEFT\n2 tap X\n3 tap 0x43 5  # held five\n"
             "4 focus-lost\n5 focus-gained\n9 quit\n");
  ReplayInput replay;
  std::string error;
  ASSERT_TRUE(replay.Load(tree.Path("ok.replay"), error)) << error;
  HeadlessPlatform platform;
  std::vector<std::string> seen;
  // Runs past frame 9 so that releases scheduled by earlier taps, and anything sent after the
  // quit, would show up.
  for (uint64_t frame = 0; frame < 12; ++frame) {
    replay.Inject(frame, platform);
    WindowMessage m;
    // Emptying the queue each frame ties every message to the frame that injected it.
    while (platform.TakeMessage(m, false)) {
      std::string text = std::to_string(frame) + ":";
      if (m.type == WindowMessageType::RawKey)
        text += std::to_string(m.key) + (m.down ? "d" : "u");
      else if (m.type == WindowMessageType::Activate)
        text += "act" + std::to_string(m.wParam);
      else if (m.type == WindowMessageType::Quit)
        text += "quit";
      seen.push_back(text);
    }
  }
  // A tap without a length holds for three frames, so X goes down at 2 and up at 5; the one given
  // 5 runs from 3 to 8. In frame 5 the due release comes before that frame's own event.
  EXPECT_EQ(seen, (std::vector<std::string>{"0:37d", "2:88d", "3:67d", "4:act0", "5:88u",
                                            "5:act1", "8:67u", "9:quit"}));

  // In turn: a frame that is no number, an unknown verb, an unknown key, a hold of zero frames,
  // words left over after quit and after a key, and a missing key.
  const char* bad[] = {"x down LEFT", "1 press X", "1 down NOPE", "1 tap X 0", "1 quit now",
                       "1 down X Y", "1 down"};
  for (const char* line : bad) {
    tree.Write("bad.replay", std::string("# first\n") + line + "\n");
    ReplayInput r;
    EXPECT_FALSE(r.Load(tree.Path("bad.replay"), error)) << line;
    EXPECT_NE(error.find("bad.replay:2:"), std::string::npos) << error;
  }
}

TEST(ReplayInput, ClockLinesAreTheRecordedReadingsInOrder) {
  FixtureTree tree;
  tree.Write("clock.replay", "0 clock 500\n0 clock 516\n0 down LEFT\n1 clock 557\n2 clock 4294967290\n");
  ReplayInput replay;
  std::string error;
  ASSERT_TRUE(replay.Load(tree.Path("clock.replay"), error)) << error;
  // Several readings may share a frame, and key events between them are left out. The largest
  // accepted here is close to the 32-bit limit; 4294967296, one past it, is refused below.
  EXPECT_EQ(replay.ClockReadings(), (std::vector<uint32_t>{500, 516, 557, 4294967290u}));
  EXPECT_EQ(ReplayInput::FormatClock(12, 40316), "12 clock 40316");
  for (const char* line : {"1 clock", "1 clock -5", "1 clock 4294967296", "1 clock 5 6"}) {
    tree.Write("bad.replay", std::string("0 clock 1\n") + line + "\n");
    ReplayInput r;
    EXPECT_FALSE(r.Load(tree.Path("bad.replay"), error)) << line;
    EXPECT_NE(error.find("bad.replay:2:"), std::string::npos) << error;
  }
  // The clock values rise but the frame numbers go back from 5 to 4, and that alone makes the load
  // fail.
  tree.Write("order.replay", "5 clock 100\n4 clock 116\n");
  ReplayInput r;
  EXPECT_FALSE(r.Load(tree.Path("order.replay"), error));
}

TEST(Clock, ARecordedClockGivesItsReadingsThenGoesOnByTheLastInterval) {
  Clock clock(std::vector<uint32_t>{4294967280u, 4294967290u, 6u});
  EXPECT_FALSE(clock.IsVirtual());
  EXPECT_EQ(clock.TimeGetTime(), 4294967280u);
  EXPECT_EQ(clock.TimeGetTime(), 4294967290u);
  EXPECT_EQ(clock.TimeGetTime(), 6u);  // across the counter's wrap
  // The last interval is taken in unsigned arithmetic: 6 - 4294967290 wraps to 12, so the clock
  // goes on with 18 and 30. Signed or wider arithmetic would give a huge negative step.
  EXPECT_EQ(clock.TimeGetTime(), 18u);
  EXPECT_EQ(clock.TimeGetTime(), 30u);
  Clock single(std::vector<uint32_t>{100u});
  EXPECT_EQ(single.TimeGetTime(), 100u);
  // One reading leaves no interval to repeat, so the clock advances by 16.
  EXPECT_EQ(single.TimeGetTime(), 116u);
}

}  // namespace
