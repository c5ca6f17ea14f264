// Room layouts over every level of the level list, so that each chapter's rooms are checked
// as soon as they are listed:
// - a room exit behind a door (a solid body the game opens: the shut front door, a locked
//   door) or one he cannot touch without pressing into something stays out of his reach
//   however he presses in, from any side, while that body is solid: otherwise sliding
//   along a wall into the door's edge leaves the room;
// - no spot where his feet box can stand touches the inspect areas of two different
//   objects: the earlier area in the file would answer for both.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <sstream>

#include "scripts/player/PlayerBehaviour.h"
#include "tests/levels/RoomMap.h"
#include "tests/support/LevelList.h"

namespace {

using roommap::NamedBox;
using roommap::ReachMap;
using roommap::Room;

const std::string kData = std::string(OSTRELS_SOURCE_DIR) + "/data";

std::vector<Room> EveryRoom() {
  const auto archetypes = roommap::ReadArchetypes(kData);
  std::vector<Room> rooms;
  for (const std::string& level : ReadLevelList(kData))
    rooms.push_back(roommap::ReadRoom(kData, level, archetypes));
  return rooms;
}

std::string At(glm::vec2 c) {
  std::ostringstream out;
  // In the level file's coordinates (y down), where a designer looks them up.
  out << "(" << c.x << ", " << -c.y << ")";
  return out.str();
}

std::string Joined(const std::vector<std::string>& names) {
  std::string out;
  for (const std::string& name : names) out += (out.empty() ? "\"" : ", \"") + name + "\"";
  return out;
}

// The feet boxes the hero can have in a room: his own, and while the clone is out his
// shrunk one, lifted (the clone itself never takes an exit).
struct Feet {
  glm::vec2 size, centre;
  const char* what;
};

std::vector<Feet> FeetIn(const Room& room) {
  std::vector<Feet> feet{{room.feetSize, room.feetCentre, "the hero"}};
  if (PlayerBehaviour::CloneAllowedIn(room.level)) {
    const PlayerBehaviour rules;
    feet.push_back({room.feetSize / rules.shrinkFactor, room.feetCentre + glm::vec2(0.0f, rules.colliderLift),
                    "the hero while the clone is out"});
  }
  return feet;
}

// The first reached centre at which the feet box, standing or thrown `push` units along
// one axis by an impact, overlaps `exit` by at least `depth` on both axes; false when
// there is none. `by` is the throw that touched.
bool Touches(const ReachMap& map, const NamedBox& exit, float depth, glm::vec2& where, float push = 0.0f,
             glm::vec2* by = nullptr) {
  const glm::vec2 throws[5] = {{0, 0}, {push, 0}, {-push, 0}, {0, push}, {0, -push}};
  // The deepest touch is the one a report names.
  float deepest = -1.0f;
  for (int j = 0; j < map.Rows(); ++j)
    for (int i = 0; i < map.Columns(); ++i) {
      if (!map.Reached(i, j)) continue;
      for (const glm::vec2& t : throws) {
        const glm::vec2 o = roommap::Overlap(map.FeetAt(map.Centre(i, j), t), exit.box);
        if (o.x >= depth && o.y >= depth && std::min(o.x, o.y) > deepest) {
          deepest = std::min(o.x, o.y);
          where = map.Centre(i, j);
          if (by) *by = t;
        }
        if (push == 0.0f) break;
      }
    }
  return deepest >= 0.0f;
}

// Where a hero who presses into things, on his way to `to`, first leaves the part of the
// room he reaches without: the squeeze that opens his way.
bool SqueezeOnTheWay(const ReachMap& clean, const ReachMap& pressing, glm::vec2 to, glm::vec2& where) {
  for (int j = 0; j < pressing.Rows(); ++j)
    for (int i = 0; i < pressing.Columns(); ++i) {
      if (pressing.Centre(i, j) != to) continue;
      // Sliding along a wall keeps him within a cell or two of where he stands untouched.
      auto near = [&clean](int ci, int cj) {
        for (int dj = -2; dj <= 2; ++dj)
          for (int di = -2; di <= 2; ++di) {
            const int ni = ci + di, nj = cj + dj;
            if (ni >= 0 && nj >= 0 && ni < clean.Columns() && nj < clean.Rows() && clean.Reached(ni, nj))
              return true;
          }
        return false;
      };
      for (auto [ci, cj] : pressing.WayTo(i, j))
        if (!near(ci, cj)) {
          where = pressing.Centre(ci, cj);
          return true;
        }
      return false;
    }
  return false;
}

// The doors in front of an exit: bodies that open, close enough that the feet box cannot
// touch the exit without touching them too.
std::vector<std::string> DoorsBefore(const Room& room, const NamedBox& exit, glm::vec2 feet) {
  std::vector<std::string> doors;
  for (const NamedBox& solid : room.solids) {
    const roommap::Rect reach{solid.box.left - feet.x, solid.box.bottom - feet.y, solid.box.right + feet.x,
                              solid.box.top + feet.y};
    const glm::vec2 o = roommap::Overlap(reach, exit.box);
    if (solid.opens && o.x > 0 && o.y > 0) doors.push_back(solid.name);
  }
  return doors;
}

TEST(LevelLayout, NoRoomExitIsReachedByPressingIntoTheBodyInFrontOfIt) {
  int checked = 0;
  for (const Room& room : EveryRoom()) {
    if (!room.hasHero || room.exits.empty()) continue;
    // A hero who never presses into anything, and one who slides along walls held
    // against them and sinks into what he walks into on impact, with each feet box he
    // can have.
    std::vector<Feet> feet = FeetIn(room);
    std::vector<ReachMap> clean, pressing;
    for (const Feet& f : feet) {
      clean.emplace_back(room, f.size, 0.0f);
      pressing.emplace_back(room, f.size, roommap::kHold);
      ASSERT_TRUE(clean.back().Flood(f.centre))
          << room.level << ": " << f.what << " starts inside " << Joined(clean.back().PressedInto(f.centre));
      ASSERT_TRUE(pressing.back().Flood(f.centre)) << room.level;
    }
    for (const NamedBox& exit : room.exits) {
      // An exit with no door before it that he can walk into is an open way out; one he
      // cannot touch without pressing into something is behind whatever is in the way.
      const std::vector<std::string> doors = DoorsBefore(room, exit, room.feetSize);
      glm::vec2 where;
      bool open = false;
      for (const ReachMap& map : clean) open = open || Touches(map, exit, 0.0f, where);
      if (doors.empty() && open) continue;
      ++checked;
      for (size_t k = 0; k < feet.size(); ++k) {
        glm::vec2 by;
        if (!Touches(pressing[k], exit, 0.0f, where, roommap::kSink, &by)) continue;
        glm::vec2 squeeze;
        std::string how;
        if (SqueezeOnTheWay(clean[k], pressing[k], where, squeeze))
          how = "; his way there opens at " + At(squeeze) + ", pressing into " +
                Joined(pressing[k].PressedInto(squeeze));
        ADD_FAILURE() << room.level << ": \"" << exit.name << "\" "
                      << (doors.empty() ? std::string("cannot be walked into without pressing into something")
                                        : "is behind " + Joined(doors))
                      << ", yet " << feet[k].what << " at " << At(where) << " touches it by walking into "
                      << Joined(pressing[k].PressedInto(where + by)) << how;
      }
    }
  }
  EXPECT_GE(checked, 1) << "the shut front door of Home_Living at least";
}

TEST(LevelLayout, NoSpotTouchesTheInspectAreasOfTwoObjects) {
  int rooms = 0;
  for (const Room& room : EveryRoom()) {
    if (!room.hasHero || room.areas.size() < 2) continue;
    ++rooms;
    // Every spot where the feet box can stand, also behind doors that open later.
    ReachMap map(room, room.feetSize, roommap::kSink);
    std::set<std::pair<std::string, std::string>> reported;
    for (int j = 0; j < map.Rows(); ++j)
      for (int i = 0; i < map.Columns(); ++i) {
        if (!map.Free(i, j)) continue;
        const roommap::Rect feet = map.FeetAt(map.Centre(i, j));
        std::vector<const NamedBox*> touched;
        for (const NamedBox& area : room.areas) {
          const glm::vec2 o = roommap::Overlap(feet, area.box);
          if (o.x >= 0.0f && o.y >= 0.0f) touched.push_back(&area);
        }
        for (size_t a = 0; a < touched.size(); ++a)
          for (size_t b = a + 1; b < touched.size(); ++b) {
            // Two areas of one name are one object's.
            if (touched[a]->name == touched[b]->name) continue;
            if (!reported.insert({touched[a]->name, touched[b]->name}).second) continue;
            ADD_FAILURE() << room.level << ": the feet box at " << At(map.Centre(i, j)) << " touches \""
                          << touched[a]->name << "\" and \"" << touched[b]->name << "\"";
          }
      }
  }
  EXPECT_GE(rooms, 4) << "the home rooms at least";
}

}  // namespace
