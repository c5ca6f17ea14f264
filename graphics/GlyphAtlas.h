// One font's glyphs on one texture, so that a line of text draws from one texture in one
// run. Glyphs sit on shelves left to right, top to bottom; each is framed by a copy of its
// own edge pixels, so that linear filtering at a glyph's edge reads what clamping to the
// edge of a texture of its own read, never a neighbour.
#pragma once
#include <vector>

struct Glyph;

class GlyphAtlas {
 public:
  static constexpr int kWidth = 1024;

  // Room for a width x height bitmap, whose top-left pixel is returned in x, y. rows
  // (top row first, tightly packed) is copied in; null places it without pixels, as
  // headless runs do, so that their glyph rectangles are the same.
  void Add(int width, int height, const unsigned char* rows, int& x, int& y);
  // The rows used, rounded up to a power of two (at least 1).
  int Height() const;
  // Kwidth x Height() coverage bytes; empty when no pixels were added.
  const std::vector<unsigned char>& Pixels();
  // Sets g's texture rectangle from its bitmap's place and size.
  void SetRect(Glyph& g, int x, int y) const;

 private:
  void CopyFramed(int width, int height, const unsigned char* rows, int x, int y);

  int shelfX_ = 0;
  int shelfY_ = 0;
  int shelfHeight_ = 0;
  int usedRows_ = 0;
  bool pixels_ = false;
  std::vector<unsigned char> bytes_;
};
