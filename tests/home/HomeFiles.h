// The home data tests' reading of the data tree: a JSON file under data/, an entry of a
// list by its name, and one cell of a generated picture as its pixels.
#pragma once
#include <SOIL/SOIL.h>
#include <gtest/gtest.h>
#include <json/value.h>

#include <algorithm>
#include <string>
#include <vector>

#include "objects/JsonRead.h"

namespace home {

inline Json::Value ReadData(const std::string& relative) {
  Json::Value value;
  std::string error;
  EXPECT_EQ(JsonRead::ParseFile(std::string(OSTRELS_SOURCE_DIR) + "/data/" + relative, value, error),
            JsonRead::FileResult::Ok)
      << relative << ": " << error;
  return value;
}

// The entry of `list` whose "Name" (a level's objects) or "name" (the manifest's
// textures and animations) is `name`; null when there is none.
inline const Json::Value& Named(const Json::Value& list, const std::string& name) {
  static const Json::Value kNone;
  for (const Json::Value& entry : list)
    if (entry["name"].asString() == name || entry["Name"].asString() == name) return entry;
  return kNone;
}

// One sheet cell's pixels (RGBA, rows from the top).
struct Cell {
  int w = 0, h = 0;
  std::vector<unsigned char> rgba;
  const unsigned char* At(int x, int y) const { return &rgba[(size_t(y) * w + x) * 4]; }
  bool Solid(int x, int y) const { return x >= 0 && y >= 0 && x < w && y < h && At(x, y)[3] >= 128; }
};

// Cell `index` of a texture entry of data/TextureAnim.json (a still is its one cell).
inline Cell LoadTextureCell(const Json::Value& texture, int index = 0) {
  Cell cell;
  int w = 0, h = 0, channels = 0;
  const std::string path = std::string(OSTRELS_SOURCE_DIR) + "/data/textures/" + texture["path"].asString();
  unsigned char* px = SOIL_load_image(path.c_str(), &w, &h, &channels, SOIL_LOAD_RGBA);
  EXPECT_NE(px, nullptr) << path;
  if (!px) return cell;
  const int cols = std::max(1, texture["cellsX"].asInt()), rows = std::max(1, texture["cellsY"].asInt());
  cell.w = w / cols;
  cell.h = h / rows;
  const int ox = (index % cols) * cell.w, oy = (index / cols) * cell.h;
  cell.rgba.resize(size_t(cell.w) * cell.h * 4);
  for (int y = 0; y < cell.h; ++y)
    std::copy_n(px + (size_t(oy + y) * w + ox) * 4, size_t(cell.w) * 4, cell.rgba.begin() + long(y) * cell.w * 4);
  SOIL_free_image_data(px);
  return cell;
}

inline Cell LoadTextureCell(const Json::Value& manifest, const std::string& texture) {
  const Json::Value& entry = Named(manifest["textures"], texture);
  EXPECT_FALSE(entry.isNull()) << texture;
  return LoadTextureCell(entry, 0);
}

}  // namespace home
