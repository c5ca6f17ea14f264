// The records of the resource tables: sprite-sheet animations (a run of cells of a grid
// over one texture; cells count row by row from the top-left cell, from 0, and texture v
// is 1 at the top of the sheet) and font glyphs.
#pragma once
#include <cstdint>
#include <string>

struct UvRect {
  float left = 0.0f;
  float top = 1.0f;
  float right = 1.0f;
  float bottom = 0.0f;
};

struct Animation {
  std::string texture;      // name in Graphics::textureTable, resolved at draw time
  float cellWidth = 1.0f;   // 1 / framesX, in texture coordinates
  float cellHeight = 1.0f;  // 1 / framesY
  int framesX = 1;          // cells per row; at least 1
  int framesY = 1;          // rows of cells; at least 1
  int start = 0;            // first cell
  int numframes = 0;        // cells played

  // The rectangle of cell n.
  UvRect Cell(int n) const {
    const int column = n % framesX;
    const int row = n / framesX;
    UvRect r;
    r.left = static_cast<float>(column) * cellWidth;
    r.right = r.left + cellWidth;
    r.top = 1.0f - static_cast<float>(row) * cellHeight;
    r.bottom = r.top - cellHeight;
    return r;
  }
};

// One character of a font, rasterised at Graphics::fontPixelSize.
struct Glyph {
  uint32_t textureId = 0;  // single-channel coverage: the font's atlas
  // The bitmap's rectangle in that texture; t is 0 at the top.
  float uvLeft = 0.0f;
  float uvTop = 0.0f;
  float uvRight = 1.0f;
  float uvBottom = 1.0f;
  int width = 0;           // bitmap size in pixels
  int height = 0;
  int bearingX = 0;  // pen position to the bitmap's left edge
  int bearingY = 0;  // baseline to the bitmap's top edge
  int advance = 0;   // pen advance in 1/64 pixel
};
