// Golden screenshots of the last dream in a real window (under Xvfb): the night courtyard
// during the shadow's taunt (bars in, the shadow, the cage, the box with its face), the
// pitch-black class 2A with the first line of its dialogue "A", and the basement with its
// vent, its pipe and the tile corridor over the pit.
#include <gtest/gtest.h>

#include <cstdlib>

#include "tests/window/ChapterShots.h"

namespace {

TEST(LastDreamWindow, GoldenScreenshotsOfTheTauntTheDarkClassroomAndTheBasement) {
  if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no display";
  HomeTree tree;
  // The taunt's first line is typed out 40 frames after it opens (frame 382); the dark
  // classroom's first line is typed out by frame 150; the basement has faded in by 120.
  ExpectChapterShots(tree, {{"lastdream_taunt.png", "Courtyard_After", "", 420},
                            {"lastdream_dark.png", "ClassRoom_somnel_After", "", 150},
                            {"lastdream_basement.png", "School_Basement_somnel", "", 120}});
}

}  // namespace
