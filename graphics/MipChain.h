// A sprite picture with its mipmap levels, made once off the game's thread: each level
// half the size of the one before (at least 1), down to 1 x 1, each pixel the rounded
// mean of the 2 x 2 block above it (clamped at odd edges).
#pragma once
#include <vector>

struct ImageLevel {
  int width = 0;
  int height = 0;
  std::vector<unsigned char> pixels;  // rows top-first, tightly packed
};

class MipChain {
 public:
  // base becomes level 0; channels 1, 3 or 4.
  static std::vector<ImageLevel> Make(std::vector<unsigned char> base, int width, int height,
                                      int channels);
  // The level below above.
  static ImageLevel Half(const ImageLevel& above, int channels);
};
