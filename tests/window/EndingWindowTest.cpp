// Golden screenshots of the ending in a real window (under Xvfb): the bedroom weeks later
// while "scene 0" shows (the bars in, the leaflets on the bed, the hero in his pyjamas),
// the last dream while the clone says goodbye, and the closing screen with its four lines
// typed under the heading.
#include <gtest/gtest.h>

#include <cstdlib>

#include "tests/window/ChapterShots.h"

namespace {

TEST(EndingWindow, GoldenScreenshotsOfTheBedroomTheLastDreamAndTheClosingScreen) {
  if (!std::getenv("DISPLAY")) GTEST_SKIP() << "no display";
  HomeTree tree;
  // The caption fades by frame 380 and "scene 0" is typed by 690; the eyes open, the bars
  // come in and "scene 3" is typed by 360; the closing screen's lines are all typed by 640
  // and the title comes after 790.
  ExpectChapterShots(tree, {{"ending_bedroom.png", "Home_Room_End", "", 695},
                            {"ending_dream.png", "Home_Living_Somnel_End", "", 360},
                            {"ending_card.png", "Ending", "", 700}});
}

}  // namespace
