// Helpers for the graphics tests: level entries with a Transform and one drawable block,
// fixture images, a font of made-up glyph widths, and the recorded draws of a frame.
#pragma once
#include <gtest/gtest.h>
#include <json/reader.h>

#include <glm/gtc/matrix_transform.hpp>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "graphics/DrawableObject.h"
#include "graphics/Graphics.h"
#include "graphics/NullDevice.h"
#include "objects/GameObject.h"
#include "objects/Level_Manager.h"
#include "tests/support/Files.h"
#include "tests/support/FixtureTree.h"
#include "tests/support/LevelEntry.h"

// A level entry named name at file position (x, y, z) with scale (sx, sy) and the given
// components; blocks is spliced into the entry (for example a "SpriteRenderer" block).
inline std::string Entry(const std::string& name, const std::string& components, float x, float y,
                         float z, float sx, float sy, const std::string& blocks = "") {
  return entry::Object("None", name, components,
                       entry::Members({entry::Transform(x, y, z, sx, sy), blocks}));
}

// A visible white sprite block showing name (a texture, or an animation when animation).
inline std::string SpriteBlock(const std::string& name, const std::string& more = "",
                               bool animation = false) {
  std::string block = R"("SpriteRenderer": {"name": ")" + name + R"(", "visible": true, )" +
                      R"("color": {"R": 255, "G": 255, "B": 255, "A": 255})";
  if (animation) block += R"(, "IsAnimation": true)";
  if (!more.empty()) block += ", " + more;
  return block + "}";
}

// The sheet every fixture of these tests lists as texture "sheet": framesX x framesY
// cells of cell x cell pixels, cell i filled with a colour of its own.
inline void AddSheet(const FixtureTree& tree, const std::string& file, int framesX, int framesY,
                     int cell) {
  const int w = framesX * cell;
  const int h = framesY * cell;
  std::vector<unsigned char> px(static_cast<size_t>(w) * h * 3);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      const int i = (y / cell) * framesX + x / cell;
      unsigned char* p = &px[(static_cast<size_t>(y) * w + x) * 3];
      p[0] = static_cast<unsigned char>((i & 1) ? 255 : 0);
      p[1] = static_cast<unsigned char>((i & 2) ? 255 : 0);
      p[2] = static_cast<unsigned char>((i & 4) ? 255 : 0);
    }
  tree.AddTexture(file, w, h, 3, px);
}

// Font "grid": every printable character advances 10 pixels, ' ' too, and 'W' 60; at
// size 100 (scale 1) those are world units. Glyph bitmaps are 8 x 10 with bearing (1, 10).
inline void AddGridFont() {
  std::map<unsigned char, Glyph>& font = GRAPHICS->fontTable["grid"];
  for (int c = 32; c < 127; ++c) {
    Glyph g;
    g.textureId = 1000 + static_cast<uint32_t>(c);
    g.width = 8;
    g.height = 10;
    g.bearingX = 1;
    g.bearingY = 10;
    g.advance = (c == 'W' ? 60 : 10) << 6;
    font[static_cast<unsigned char>(c)] = g;
  }
}

inline NullDevice& Recorder() {
  NullDevice* recorder = GRAPHICS->Recorder();
  EXPECT_NE(recorder, nullptr);
  recorder->recording = true;
  return *recorder;
}

inline GameObject* Object(const std::string& name) {
  GameObject* object = FindObject(name);
  EXPECT_NE(object, nullptr) << name;
  return object;
}

inline glm::mat4 Ortho(float left, float right, float bottom, float top) {
  return glm::ortho(left, right, bottom, top, -1.0f, 1.0f);
}

// The names of the owners of a draw list, in order.
inline std::vector<std::string> Owners(const std::vector<DrawableObject*>& list) {
  std::vector<std::string> names;
  for (DrawableObject* d : list) names.push_back(d->owner ? d->owner->name : "?");
  return names;
}

