// Golden screenshots of the library chapter in a real window (under Xvfb): the waking
// reading room as the hero comes in along the corridor, the dream reading room's first
// zone with its jukebox and floor keys, and the basement's two lanes of tiles over the pit.
#include <gtest/gtest.h>

#include <cstdlib>

#include "tests/window/ChapterShots.h"

namespace {

TEST(LibraryWindow, GoldenScreenshotsOfTheReadingRoomTheKeyRoomAndTheBasement) {
  if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no display";
  HomeTree tree;
  // Each room has faded in after 120 frames; nothing random has started by then.
  ExpectChapterShots(tree, {{"library_reading.png", "Library_2", "", 120},
                            {"library_keys.png", "Library_2_Somnel", "", 120},
                            {"library_basement.png", "Library_basement", "", 120}});
}

}  // namespace
