// The dream living room shows what Corwin says of it: a clock without hands that ticks
// anyway, a television with nothing but static, the lamp lit with a cold light, and wall
// where the door to his room was. Checked in the level files and the generated pictures.
#include <gtest/gtest.h>
#include <json/value.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <vector>

#include "tests/home/HomeFiles.h"

namespace {

using home::Cell;
using home::LoadTextureCell;
using home::Named;
using home::ReadData;

std::string SpriteOf(const Json::Value& level, const std::string& object) {
  return Named(level["GameObjects"], object)["SpriteRenderer"]["name"].asString();
}

// The mean colour of a picture over [x0, x1) x [y0, y1).
std::array<float, 3> Mean(const Cell& p, int x0, int y0, int x1, int y1) {
  std::array<float, 3> sum{0, 0, 0};
  int n = 0;
  for (int y = std::max(0, y0); y < std::min(p.h, y1); ++y)
    for (int x = std::max(0, x0); x < std::min(p.w, x1); ++x, ++n)
      for (int c = 0; c < 3; ++c) sum[c] += p.At(x, y)[c];
  for (float& v : sum) v /= float(std::max(1, n));
  return sum;
}

float Apart(const std::array<float, 3>& a, const std::array<float, 3>& b) {
  float d = 0;
  for (int c = 0; c < 3; ++c) d = std::max(d, std::fabs(a[c] - b[c]));
  return d;
}

const Json::Value kMorning = ReadData("Levels/Home_Living.json");
const Json::Value kEvening = ReadData("Levels/Home_Living_After.json");
const Json::Value kDream = ReadData("Levels/Home_Living_Somnel.json");

TEST(DreamRoom, TheClockHasNoHandsAndTicksWhereItsLineIsRead) {
  EXPECT_NE(SpriteOf(kDream, "Clock"), SpriteOf(kMorning, "Clock")) << "the waking clock has hands";
  // A ticking area over the spot where the clock is inspected.
  const Json::Value& inspect = Named(kDream["GameObjects"], "Clock_Interaction");
  ASSERT_FALSE(inspect.isNull());
  bool ticks = false;
  for (const Json::Value& entry : kDream["GameObjects"]) {
    if (entry["Behaviour"]["Script"].asString() != "Room_Clock") continue;
    const Json::Value& at = entry["Transform"]["position"];
    const Json::Value& box = entry["BoxCollider"];
    const Json::Value& spot = inspect["Transform"]["position"];
    ticks = ticks || (std::fabs(spot["x"].asFloat() - at["x"].asFloat()) <= box["xScale"].asFloat() / 2 &&
                      std::fabs(spot["y"].asFloat() - at["y"].asFloat()) <= box["yScale"].asFloat() / 2 &&
                      !entry["SoundComponent"]["sound_"].asString().empty());
  }
  EXPECT_TRUE(ticks) << "no Room_Clock area with a sound around Clock_Interaction";
}

TEST(DreamRoom, TheTelevisionShowsOnlyStaticAndTheLampGlowsCold) {
  EXPECT_NE(SpriteOf(kDream, "TV"), SpriteOf(kEvening, "TV")) << "the evening's channels";
  // A glow over the lamp, in another light than the evening's warm one.
  const Json::Value& lamp = Named(kDream["GameObjects"], "Lamp")["Transform"]["position"];
  bool glows = false;
  for (const Json::Value& entry : kDream["GameObjects"]) {
    const std::string picture = entry["SpriteRenderer"]["name"].asString();
    if (picture.find("Glow") == std::string::npos || picture == SpriteOf(kEvening, "Lamp_Glow")) continue;
    const Json::Value& at = entry["Transform"]["position"];
    glows = glows || std::hypot(at["x"].asFloat() - lamp["x"].asFloat(), at["y"].asFloat() - lamp["y"].asFloat()) < 150;
  }
  EXPECT_TRUE(glows);
}

TEST(DreamRoom, WallStandsWhereTheDoorToHisRoomWas) {
  const Json::Value manifest = ReadData("TextureAnim.json");
  // The doorway: the height of the waking room's exit to the bedroom, on the left wall.
  const Json::Value& exit = Named(kMorning["GameObjects"], "Room Exitor Home_Room");
  ASSERT_FALSE(exit.isNull());
  const float top = exit["Transform"]["position"]["y"].asFloat() - exit["Transform"]["scale"]["y"].asFloat() / 2;
  const float bottom = top + exit["Transform"]["scale"]["y"].asFloat();
  // Rooms are 1920 x 1080 units stretched over their pictures; the side wall is 28 units.
  auto measure = [&](const std::string& texture) {
    const Cell p = LoadTextureCell(manifest, texture);
    const float k = float(p.h) / 1080.0f;
    const int x1 = int(28 * k), y0 = int((top + 540) * k), y1 = int((bottom + 540) * k), band = int(40 * k);
    const auto door = Mean(p, 0, y0, x1, y1);
    return std::max(Apart(door, Mean(p, 0, y0 - band, x1, y0 - 4)), Apart(door, Mean(p, 0, y1 + 4, x1, y1 + band)));
  };
  EXPECT_GT(measure(SpriteOf(kMorning, "BG")), 30.0f) << "the waking room's doorway is seen";
  EXPECT_LT(measure(SpriteOf(kDream, "BG")), 12.0f) << "the dream's wall runs on";
}

}  // namespace
