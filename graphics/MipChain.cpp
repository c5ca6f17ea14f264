// The 2 x 2 box filter of the sprite mipmaps.
#include "graphics/MipChain.h"

#include <algorithm>

ImageLevel MipChain::Half(const ImageLevel& above, int channels) {
  const int w = above.width;
  const int h = above.height;
  ImageLevel out;
  // Halving rounds down: a width of 5 gives 2, made from columns 0 to 3. A side of 1 stays 1, and
  // the clamps below then read the same pixel twice.
  out.width = w > 1 ? w / 2 : 1;
  out.height = h > 1 ? h / 2 : 1;
  out.pixels.resize(static_cast<size_t>(out.width) * static_cast<size_t>(out.height) *
                    static_cast<size_t>(channels));
  const size_t stride = static_cast<size_t>(w) * static_cast<size_t>(channels);
  unsigned char* dst = out.pixels.data();
  for (int y = 0; y < out.height; ++y) {
    const unsigned char* row0 = above.pixels.data() + static_cast<size_t>(std::min(2 * y, h - 1)) * stride;
    const unsigned char* row1 = above.pixels.data() + static_cast<size_t>(std::min(2 * y + 1, h - 1)) * stride;
    for (int x = 0; x < out.width; ++x) {
      const size_t left = static_cast<size_t>(std::min(2 * x, w - 1)) * static_cast<size_t>(channels);
      const size_t right = static_cast<size_t>(std::min(2 * x + 1, w - 1)) * static_cast<size_t>(channels);
      for (int c = 0; c < channels; ++c) {
        // Four bytes sum to at most 1020, and (1020 + 2) / 4 is 255, so the mean fits a byte.
        // Adding 2 rounds to nearest: 10, 10, 11 and 11 give 44 / 4 = 11.
        const int sum = row0[left + c] + row0[right + c] + row1[left + c] + row1[right + c];
        *dst++ = static_cast<unsigned char>((sum + 2) / 4);
      }
    }
  }
  return out;
}

std::vector<ImageLevel> MipChain::Make(std::vector<unsigned char> base, int width, int height,
                                       int channels) {
  std::vector<ImageLevel> levels;
  levels.push_back({width, height, std::move(base)});
  // A 5 x 3 base gives 2 x 1 and then 1 x 1. Half returns a finished level before push_back can
  // move the vector's storage.
  while (levels.back().width > 1 || levels.back().height > 1)
    levels.push_back(Half(levels.back(), channels));
  return levels;
}
