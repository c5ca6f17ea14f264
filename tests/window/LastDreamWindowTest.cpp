// Golden screenshots of the last dream in a real window (under Xvfb): the night courtyard
// during the shadow's taunt (bars in, the shadow, the cage, the box with its face), the
// pitch-black class 2A with the first line of its dialogue "A", and the basement's floor
// breaking: through the pipe, across two tiles that fall behind him, and a stop on the
// third until it shows its big crack.
#include <gtest/gtest.h>

#include <cstdlib>

#include "tests/window/ChapterShots.h"

namespace {

TEST(LastDreamWindow, GoldenScreenshotsOfTheTauntTheDarkClassroomAndTheBasement) {
  if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no display";
  HomeTree tree;
  // The taunt's first line is typed out 40 frames after it opens (frame 382); the dark
  // classroom's first line is typed out by frame 150. In the basement the vent switch opens
  // the grille (frame 88), the pipe leads to the outlet (322), the first two tiles fall as
  // he leaves them (423, 442) and the third, stood on from 444, cracks at 495 and 559 and
  // would fall at 622.
  const char* basement =
      "30 tap UP 22\n60 tap RIGHT 36\n110 tap UP 60\n180 tap RIGHT 96\n300 tap DOWN 40\n360 tap RIGHT 84\n";
  ExpectChapterShots(tree, {{"lastdream_taunt.png", "Courtyard_After", "", 420},
                            {"lastdream_dark.png", "ClassRoom_somnel_After", "", 150},
                            {"lastdream_basement.png", "School_Basement_somnel", basement, 590}});
}

}  // namespace
