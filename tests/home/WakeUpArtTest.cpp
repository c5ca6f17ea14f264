// The getting-up picture hands over to the walking hero: in its last cell Corwin must stand
// where the hero's standing picture appears, at the same size, or he jumps as the scene ends.
// Both are measured in the generated images and placed as Home_Room places them.
#include <gtest/gtest.h>
#include <json/value.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "tests/home/HomeFiles.h"

namespace {

using home::Cell;
using home::LoadTextureCell;
using home::Named;
using home::ReadData;

// An edge-aligned box; in file coordinates (y grows downward) once placed.
struct Bounds {
  float left = 0, top = 0, right = 0, bottom = 0;
};

Cell LoadAnimationCell(const Json::Value& manifest, const std::string& animation, int index) {
  const Json::Value& anim = Named(manifest["animations"], animation);
  const Json::Value& texture = Named(manifest["textures"], anim["tex"].asString());
  EXPECT_FALSE(texture.isNull()) << animation;
  return LoadTextureCell(texture, anim["start"].asInt() + index);
}

// Where a level object draws its sprite: the cell stretched over the Transform's scale
// around its position, in file coordinates.
struct Placement {
  float left, top, sx, sy;  // world units per texel
};

Placement PlacementOf(const Cell& cell, const Json::Value& object) {
  const Json::Value& t = object["Transform"];
  const float w = t["scale"]["x"].asFloat(), h = t["scale"]["y"].asFloat();
  return {t["position"]["x"].asFloat() - w / 2, t["position"]["y"].asFloat() - h / 2,
          w / float(cell.w), h / float(cell.h)};
}

void Extend(Bounds& b, bool& any, float left, float top, float right, float bottom) {
  if (!any) b = {left, top, right, bottom};
  b = {std::min(b.left, left), std::min(b.top, top), std::max(b.right, right), std::max(b.bottom, bottom)};
  any = true;
}

// The placed bounds of what `cell` draws where `under` (another sprite of the level) does
// not show the same colour: with under = the bed, the figure beside or over it.
Bounds DrawnBeyond(const Cell& cell, const Placement& at, const Cell* under, const Placement* underAt) {
  Bounds b;
  bool any = false;
  for (int y = 0; y < cell.h; ++y)
    for (int x = 0; x < cell.w; ++x) {
      if (!cell.Solid(x, y)) continue;
      const float wx = at.left + (x + 0.5f) * at.sx, wy = at.top + (y + 0.5f) * at.sy;
      if (under) {
        const int ux = int(std::floor((wx - underAt->left) / underAt->sx));
        const int uy = int(std::floor((wy - underAt->top) / underAt->sy));
        if (under->Solid(ux, uy)) {
          const unsigned char* p = cell.At(x, y);
          const unsigned char* q = under->At(ux, uy);
          int diff = 0;
          for (int c = 0; c < 3; ++c) diff = std::max(diff, std::abs(int(p[c]) - int(q[c])));
          if (diff <= 8) continue;
        }
      }
      Extend(b, any, at.left + x * at.sx, at.top + y * at.sy, at.left + (x + 1) * at.sx,
             at.top + (y + 1) * at.sy);
    }
  EXPECT_TRUE(any) << "nothing drawn";
  return b;
}

TEST(WakeUpArt, TheLastCellShowsCorwinAsTheStandingHeroWhereHeTakesOver) {
  const Json::Value manifest = ReadData("TextureAnim.json");
  const Json::Value level = ReadData("Levels/Home_Room.json");
  const Json::Value& scene = Named(level["GameObjects"], "wakeupanimation");
  const Json::Value& hero = Named(level["GameObjects"], "Player");
  ASSERT_FALSE(scene.isNull());
  ASSERT_FALSE(hero.isNull());
  const Json::Value& bed = Named(level["GameObjects"], "Bed");
  ASSERT_FALSE(bed.isNull());
  const std::string getUp = scene["SpriteRenderer"]["name"].asString();
  const int last = Named(manifest["animations"], getUp)["numframes"].asInt() - 1;
  ASSERT_GE(last, 1);
  const Cell end = LoadAnimationCell(manifest, getUp, last);
  // The scene draws the bedroom's own bed under him: he is what it draws beyond that.
  const Cell bedCell = LoadTextureCell(Named(manifest["textures"], bed["SpriteRenderer"]["name"].asString()), 0);
  const Placement bedAt = PlacementOf(bedCell, bed);
  const Bounds figure = DrawnBeyond(end, PlacementOf(end, scene), &bedCell, &bedAt);

  // The hero appears with the sprite he woke with; its first cell is him standing.
  const Cell still = LoadAnimationCell(manifest, hero["SpriteRenderer"]["name"].asString(), 0);
  const Bounds walker = DrawnBeyond(still, PlacementOf(still, hero), nullptr, nullptr);

  // Two art pixels of the rooms (four units each).
  constexpr float kTolerance = 8.0f;
  RecordProperty("figure", std::to_string(figure.right - figure.left) + " x " +
                               std::to_string(figure.bottom - figure.top));
  RecordProperty("standing", std::to_string(walker.right - walker.left) + " x " +
                                 std::to_string(walker.bottom - walker.top));
  EXPECT_NEAR(figure.left, walker.left, kTolerance);
  EXPECT_NEAR(figure.right, walker.right, kTolerance);
  EXPECT_NEAR(figure.top, walker.top, kTolerance);
  EXPECT_NEAR(figure.bottom, walker.bottom, kTolerance) << "the feet on one line";
}

}  // namespace
