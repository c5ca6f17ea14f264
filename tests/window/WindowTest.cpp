// The game in a real window (under Xvfb): it opens and closes, real keys reach the input
// system, a key held while the focus moves never reports, and mouse floods do not delay
// keys. Runs only with a display.
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <unistd.h>

#include <csignal>
#include <sstream>

#include "tests/support/ControlSession.h"
#include "tests/support/Desktop.h"
#include "tests/support/FixtureTree.h"
#include "tests/support/GameProcess.h"

namespace {

bool Contains(const std::vector<std::string>& lines, const std::string& part) {
  for (const std::string& l : lines)
    if (l.find(part) != std::string::npos) return true;
  return false;
}

class WindowGame : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no display";
    tree_.AddArchetype("a", R"({"Archetype": "A", "Name": "Thing"})");
    for (const char* level : {"SplashScreen", "ClassRoom"})
      tree_.AddLevel(level, {R"({"Archetype": "A", "Components": ["Transform"]})"});
  }
  // The X window of a running game, focused.
  std::string FocusWindowOf(const ControlSession& game) {
    std::string id = Desktop::WindowOf(game.Pid());
    if (!id.empty()) Desktop::Run("xdotool windowfocus --sync " + id);
    return id;
  }
  FixtureTree tree_;
};

TEST_F(WindowGame, OpensAndClosesOnQuit) {
  tree_.Write("quit.replay", "10 quit\n");
  GameResult r = GameProcess::Run({"--root", tree_.Root(), "--replay", tree_.Path("quit.replay"),
                                   "--trace", "--frames", "100"});
  EXPECT_EQ(r.status, 0) << r.err;
  EXPECT_TRUE(Contains(r.TraceLines(), "trace 10 quit")) << r.out;
}

// Steps one frame at a time, a few milliseconds apart, until the game ends (the signal
// or the X events reach it a moment after they are sent); true when it did.
bool StepsUntilTheEnd(ControlSession& game) {
  for (int i = 0; i < 400; ++i) {
    if (game.Send("step 1").rfind("end ", 0) == 0) return true;
    usleep(5000);
  }
  return false;
}

// Steps until the output holds part (true), or gives up after about two seconds.
bool StepsUntilSeen(ControlSession& game, const std::string& part) {
  for (int i = 0; i < 400; ++i) {
    if (Contains(game.Output(), part)) return true;
    game.Send("step 1");
    usleep(5000);
  }
  return Contains(game.Output(), part);
}

// Steps n frames a few milliseconds apart, so that whatever was sent has arrived.
void StepsSlowly(ControlSession& game, int n) {
  for (int i = 0; i < n; ++i) {
    game.Send("step 1");
    usleep(5000);
  }
}

TEST_F(WindowGame, ClosesOnAQuitRequestAndOnAltF4) {
  {
    // A close request from the desktop (or SIGTERM) arrives as the quit message.
    ControlSession game({"--root", tree_.Root(), "--trace"});
    game.Send("step 3");
    kill(game.Pid(), SIGTERM);
    EXPECT_TRUE(StepsUntilTheEnd(game));
    EXPECT_EQ(game.Finish(), 0);
    EXPECT_TRUE(Contains(game.Output(), "quit"));
  }
  {
    ControlSession game({"--root", tree_.Root(), "--trace"});
    game.Send("step 3");
    ASSERT_FALSE(FocusWindowOf(game).empty());
    Desktop::Run("xdotool keydown alt keydown F4");
    EXPECT_TRUE(StepsUntilTheEnd(game));
    Desktop::Run("xdotool keyup F4 keyup alt");
    EXPECT_EQ(game.Finish(), 0);
    EXPECT_TRUE(Contains(game.Output(), "key 0x73 down"));
  }
}

TEST_F(WindowGame, AReplayTracesTheSameWithAndWithoutAWindow) {
  tree_.Write("keys.replay", "0 tap X\n5 tap LEFT 4\n8 tap F1\n30 quit\n");
  auto run = [&](bool headless) {
    std::vector<std::string> args = {"--root", tree_.Root(), "--replay", tree_.Path("keys.replay"),
                                     "--trace"};
    if (headless) args.push_back("--headless");
    return GameProcess::Run(args);
  };
  GameResult windowed = run(false);
  GameResult again = run(false);
  GameResult headless = run(true);
  ASSERT_EQ(windowed.status, 0) << windowed.err;
  EXPECT_EQ(windowed.TraceLines(), again.TraceLines());
  EXPECT_EQ(windowed.TraceLines(), headless.TraceLines());
  EXPECT_TRUE(Contains(windowed.TraceLines(), "switch SplashScreen ClassRoom"));
}

TEST_F(WindowGame, RealKeysReachTheInputSystem) {
  ControlSession game({"--root", tree_.Root(), "--trace"});
  ASSERT_EQ(game.Send("step 5"), "ok 5");
  ASSERT_FALSE(FocusWindowOf(game).empty());
  game.Send("step 2");
  Desktop::Run("xdotool keydown x");
  EXPECT_TRUE(StepsUntilSeen(game, "key 0x58 down"));
  Desktop::Run("xdotool keyup x");
  EXPECT_TRUE(StepsUntilSeen(game, "key 0x58 up"));
  EXPECT_EQ(game.Finish(), 0);
}

TEST_F(WindowGame, AKeyHeldWhileTheFocusMovesNeverComesUp) {
  ControlSession game({"--root", tree_.Root(), "--trace"});
  ControlSession other({"--root", tree_.Root()});
  game.Send("step 3");
  other.Send("step 3");
  std::string otherId = FocusWindowOf(other);
  ASSERT_FALSE(FocusWindowOf(game).empty());
  ASSERT_FALSE(otherId.empty());
  game.Send("step 3");
  Desktop::Run("xdotool keydown x");
  ASSERT_TRUE(StepsUntilSeen(game, "key 0x58 down"));
  Desktop::Run("xdotool windowfocus --sync " + otherId);
  bool inactive = false;
  for (int i = 0; i < 400 && !inactive; ++i) {
    StepsSlowly(game, 1);
    inactive = game.Send("dump").find("\"window\":{\"active\":false") != std::string::npos;
  }
  EXPECT_TRUE(inactive);
  Desktop::Run("xdotool keyup x");
  StepsSlowly(game, 20);
  EXPECT_EQ(game.Finish(), 0);
  other.Finish();
  EXPECT_FALSE(Contains(game.Output(), "key 0x58 up"));
}

TEST_F(WindowGame, AMouseFloodDoesNotDelayAKeyPress) {
  ControlSession game({"--root", tree_.Root(), "--trace"});
  game.Send("step 3");
  std::string id = FocusWindowOf(game);
  ASSERT_FALSE(id.empty());
  game.Send("step 3");
  std::string moves = "xdotool";
  for (int i = 0; i < 1000; ++i)
    moves += " mousemove --window " + id + " " + std::to_string(10 + i % 300) + " " +
             std::to_string(10 + i % 200);
  Desktop::Run(moves);
  Desktop::Run("xdotool keydown x");
  // One message is taken per frame, so had the motion been queued the key would wait a
  // thousand frames. It must come at once; frames are stepped a few milliseconds apart
  // because the X server hands the events over a moment after xdotool returns.
  int frames = 0;
  auto seen = [&] { return Contains(game.Output(), "key 0x58 down"); };
  while (!seen() && frames < 1200) {
    game.Send("step 1");
    ++frames;
    if (!seen()) usleep(5000);
  }
  Desktop::Run("xdotool keyup x");
  game.Finish();
  EXPECT_TRUE(seen());
  EXPECT_LT(frames, 50);
}

}  // namespace
