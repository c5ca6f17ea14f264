// The hero's round trip of the player fixture (walk, exit and return, the clone with two
// switches and its timeout) in a real window on the virtual clock: the dump must be the
// one the headless run gives, byte for byte.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "tests/player/PlayerRoom.h"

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

}  // namespace
