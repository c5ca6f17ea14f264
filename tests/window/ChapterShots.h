// The golden screenshots of a chapter's rooms: each started at its level in a 640 x 360
// window on a copy of the game's data, run for a number of frames of 16 ms with a replay,
// and compared with its golden (tests/support/Golden says where failures are kept and how
// goldens are rewritten).
#pragma once
#include <string>
#include <vector>

#include "tests/support/HomeTree.h"

struct ChapterShot {
  const char* golden;
  const char* startLevel;
  const char* replay;  // the replay's lines; may be empty
  int frames;
};

// Per channel a difference up to 24 counts as equal (rasteriser rounding); at most 0.2 %
// of the pixels may differ beyond it, as in the home goldens.
void ExpectChapterShots(HomeTree& tree, const std::vector<ChapterShot>& shots);
