// The hero's round trip of the player fixture (walk, exit and return, the clone with two
// switches and its timeout) in a real window on the virtual clock: the dump must be the
// one the headless run gives, byte for byte. And a session played in a window on the
// wall clock, recorded, replays headless to the same state: the record journals the
// clock.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "tests/player/PlayerRoom.h"
#include "tests/support/Files.h"
#include "tests/support/TraceLines.h"

namespace {

TEST(PlayerWindow, TheRoundTripDumpsTheSameStateAsHeadless) {
  if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no display";
  PlayerRoom room;
  // A window compiles the game's shaders from the directory the game runs in.
  std::filesystem::copy(std::string(OSTRELS_SOURCE_DIR) + "/Shaders", room.Tree().Path("Shaders"),
                        std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing);
  const std::string replay = PlayerRoom::Replay("hero.replay");
  const PlayerRoom::Run headless = room.Play(replay, 1500, true);
  const PlayerRoom::Run windowed = room.Play(replay, 1500, false);
  ASSERT_EQ(windowed.result.status, 0) << windowed.result.err;
  ASSERT_FALSE(windowed.dumpText.empty());
  EXPECT_NE(windowed.result.out.find("GLSL Compiled"), std::string::npos) << windowed.result.out;
  EXPECT_EQ(windowed.dumpText, headless.dumpText);
  EXPECT_EQ(windowed.result.TraceLines(), headless.result.TraceLines());
  // The run got as far as the clone's timeout.
  EXPECT_FALSE(dump::Fields(windowed.dump, "Player")["cloneActive"].asBool());
  EXPECT_EQ(dump::Count(windowed.dump, "Player_Clone"), 1);
}

TEST(PlayerWindow, ASessionRecordedOnTheWallClockReplaysToTheSameState) {
  if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no display";
  PlayerRoom room;
  std::filesystem::copy(std::string(OSTRELS_SOURCE_DIR) + "/Shaders", room.Path("Shaders"),
                        std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing);
  // 60 frames of the room's fade-in, each as long as the machine made it.
  const std::vector<std::string> common = {"--root", room.Root(), "--start-level", PlayerRoom::kRoom,
                                           "--frames", "60", "--trace"};
  std::vector<std::string> played = common;
  played.insert(played.end(), {"--dump", room.Path("played.json"), "--record", room.Path("session.replay")});
  const GameResult live = GameProcess::Run(played);
  ASSERT_EQ(live.status, 0) << live.err;
  const std::vector<std::string> journal = ReadLines(room.Path("session.replay"));
  EXPECT_EQ(Matching(journal, " clock ").size(), 61u) << "the start-up reading and one per frame";

  std::vector<std::string> replayed = common;
  replayed.insert(replayed.end(), {"--headless", "--replay", room.Path("session.replay"), "--dump",
                                   room.Path("replayed.json"), "--record", room.Path("again.replay")});
  const GameResult again = GameProcess::Run(replayed);
  ASSERT_EQ(again.status, 0) << again.err;
  EXPECT_EQ(again.TraceLines(), live.TraceLines());
  const Json::Value liveDump = dump::Read(room.Path("played.json"));
  const Json::Value replayDump = dump::Read(room.Path("replayed.json"));
  EXPECT_EQ(replayDump["objects"], liveDump["objects"]);
  EXPECT_EQ(ReadLines(room.Path("again.replay")), journal) << "a replayed clock is journaled as it was";
}

}  // namespace
