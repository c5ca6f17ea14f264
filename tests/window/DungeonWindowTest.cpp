// Golden screenshots of the dungeon in a real window (under Xvfb): the melody room with the
// clone controlled (all five keys showing) and the friend's first remark on screen; the tile
// bridge with the first tile cracked under the hero; and the last room with the friend on the
// trapdoor and the lever's prompt over the hero.
#include <gtest/gtest.h>

#include <cstdlib>
#include <sstream>
#include <string>

#include "tests/support/Files.h"
#include "tests/window/ChapterShots.h"

namespace {

// The chapter replay's lines before frame `before` (its comments and blank lines left out).
std::string ChapterReplayBefore(int before) {
  std::string kept;
  for (const std::string& line : ReadLines(std::string(OSTRELS_SOURCE_DIR) + "/tests/replays/dungeon.txt")) {
    if (line.empty() || line[0] == '#') continue;
    if (std::stoi(line) >= before) break;
    kept += line + "\n";
  }
  return kept;
}

TEST(DungeonWindow, GoldenScreenshotsOfTheMelodyTheBridgeAndTheTrapdoor) {
  if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no display";
  HomeTree tree;
  const std::string melody = ChapterReplayBefore(1420);
  ExpectChapterShots(tree, {{"dungeon_melody.png", "Dungeon_A_B", melody.c_str(), 1420},
                            {"dungeon_bridge.png", "Dungeon_D", "40 down DOWN\n41 up DOWN\n43 down RIGHT\n147 up RIGHT\n", 229},
                            {"dungeon_trapdoor.png", "Dungeon_Final",
                             "40 down RIGHT\n91 up RIGHT\n93 down DOWN\n174 up DOWN\n176 down SPACE\n179 up SPACE\n"
                             "226 down SPACE\n229 up SPACE\n276 down RIGHT\n419 up RIGHT\n421 down UP\n511 up UP\n",
                             533}});
}

}  // namespace
