// Golden screenshots of the hospital in a real window (under Xvfb): the room while
// Corwin's first line shows under the caption, and the title screen with both paragraphs
// typed.
#include <gtest/gtest.h>

#include <cstdlib>

#include "tests/window/ChapterShots.h"

namespace {

TEST(HospitalWindow, GoldenScreenshotsOfTheRoomUnderTheCaptionAndOfTheTitleScreen) {
  if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no display";
  HomeTree tree;
  // The cover has faded in after 120 frames; the four lines read, the paragraphs are typed
  // by frame 1000 and the fade out begins after 1460.
  ExpectChapterShots(tree, {{"hospital_room.png", "Hospital", "", 120},
                            {"hospital_title.png", "Hospital",
                             "100 tap X 3\n200 tap X 3\n300 tap X 3\n400 tap X 3\n", 1400}});
}

}  // namespace
