// Golden screenshots of the school's first visit in a real window (under Xvfb): the morning
// classroom while the teacher reads the register (the bars in, her first line in the box), the
// corridor's comic while the double's panel comes up beside Corwin's, and the vent room dimmed
// while the clone crawls through the pipe behind the wall.
#include <gtest/gtest.h>

#include <cstdlib>

#include "tests/window/ChapterShots.h"

namespace {

// The vent room's part of the chapter replay from its own start: "A" read, the hero onto the
// grille's switch, the clone spawned on him and walked up through the grille into the pipe.
constexpr const char* kVentRoute =
    "13 tap RIGHT 34\n49 tap X 3\n133 tap X 3\n141 tap X 3\n149 tap X 3\n157 tap X 3\n165 tap X 3\n"
    "173 tap X 3\n181 tap RIGHT 41\n224 tap UP 20\n246 tap DOWN 4\n252 tap DOWN 2\n256 tap DOWN 2\n"
    "260 tap DOWN 2\n274 tap SPACE 3\n294 tap UP 69\n365 tap UP 4\n371 tap UP 2\n375 tap UP 2\n"
    "379 tap RIGHT 192\n";

TEST(SchoolWindow, GoldenScreenshotsOfTheRegisterTheCorridorComicAndTheDimmedVentRoom) {
  if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no display";
  HomeTree tree;
  // The teacher's "Scene1 0" opens at frame 347 and is typed by 430; the comic's step 7
  // (the two facing each other, fading in over the double) runs from about 560; the clone is
  // behind the wall from frame 355 to 637.
  ExpectChapterShots(tree, {{"school_register.png", "ClassRoom", "", 430},
                            {"school_comic.png", "School_Floor_2", "", 640},
                            {"school_vent.png", "VentRoom", kVentRoute, 480}});
}

}  // namespace
