// Shelf packing of a font's glyphs.
#include "graphics/GlyphAtlas.h"

#include <algorithm>
#include <cstddef>

#include "graphics/GraphicsResources.h"

namespace {

// Add reserves a bordered cell on the current shelf and copies the bitmap into it; Height and
// SetRect turn the used rows into texture coordinates. Height can double with a later Add, so a
// rectangle from SetRect stays right only if the last glyph was placed before it.
constexpr int kFrame = 1;  // pixels of copied edge on each side

}  // namespace

void GlyphAtlas::Add(int width, int height, const unsigned char* rows, int& x, int& y) {
  const int w = width + 2 * kFrame;
  const int h = height + 2 * kFrame;
  // A 40 x 50 bitmap needs 42 x 52: with shelfX_ at 990 it would end at 1032, past 1024, so it
  // opens a new shelf and gets x = 1.
  if (shelfX_ + w > kWidth) {
    shelfY_ += shelfHeight_;
    shelfX_ = 0;
    shelfHeight_ = 0;
  }
  x = shelfX_ + kFrame;
  y = shelfY_ + kFrame;
  shelfX_ += w;
  shelfHeight_ = std::max(shelfHeight_, h);
  usedRows_ = std::max(usedRows_, shelfY_ + h);
  if (rows && width > 0 && height > 0) CopyFramed(width, height, rows, x, y);
}

void GlyphAtlas::CopyFramed(int width, int height, const unsigned char* rows, int x, int y) {
  pixels_ = true;
  if (bytes_.size() < static_cast<size_t>(usedRows_) * kWidth)
    bytes_.resize(static_cast<size_t>(usedRows_) * kWidth);
  // Each atlas pixel of the framed rectangle takes the nearest bitmap pixel.
  for (int ay = y - kFrame; ay < y + height + kFrame; ++ay) {
    // For a height of 3, ay - y runs from -1 to 3 and reads rows 0, 0, 1, 2, 2.
    const int sy = std::clamp(ay - y, 0, height - 1);
    for (int ax = x - kFrame; ax < x + width + kFrame; ++ax) {
      const int sx = std::clamp(ax - x, 0, width - 1);
      bytes_[static_cast<size_t>(ay) * kWidth + static_cast<size_t>(ax)] =
          rows[static_cast<size_t>(sy) * static_cast<size_t>(width) + static_cast<size_t>(sx)];
    }
  }
}

int GlyphAtlas::Height() const {
  int height = 1;
  while (height < usedRows_) height *= 2;
  return height;
}

const std::vector<unsigned char>& GlyphAtlas::Pixels() {
  // Zero-fills the rows below the last shelf, so 300 used rows yield a full 512-row texture.
  if (pixels_) bytes_.resize(static_cast<size_t>(Height()) * kWidth);
  return bytes_;
}

void GlyphAtlas::SetRect(Glyph& g, int x, int y) const {
  const float width = static_cast<float>(kWidth);
  const float height = static_cast<float>(Height());
  g.uvLeft = static_cast<float>(x) / width;
  g.uvRight = static_cast<float>(x + g.width) / width;
  g.uvTop = static_cast<float>(y) / height;
  g.uvBottom = static_cast<float>(y + g.height) / height;
}
