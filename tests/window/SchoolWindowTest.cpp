// Golden screenshots of the school's first visit in a real window (under Xvfb): the morning
// classroom while the teacher reads the register (the bars in, her first line in the box), and
// the corridor's comic while the double's panel comes up beside Corwin's.
#include <gtest/gtest.h>

#include <cstdlib>

#include "tests/window/ChapterShots.h"

namespace {

TEST(SchoolWindow, GoldenScreenshotsOfTheRegisterAndOfTheCorridorComic) {
  if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no display";
  HomeTree tree;
  // The teacher's "Scene1 0" opens at frame 347 and is typed by 430; the comic's step 7
  // (the two facing each other, fading in over the double) runs from about 560.
  ExpectChapterShots(tree, {{"school_register.png", "ClassRoom", "", 430},
                            {"school_comic.png", "School_Floor_2", "", 640}});
}

}  // namespace
