// Room layouts over every level of the level list, so that each chapter's rooms are checked
// as soon as they are listed:
// - a room exit behind a door (a solid body the game opens: the shut front door, a locked
//   door) or one he cannot touch without pressing into something stays out of his reach
//   however he presses in, from any side, while that body is solid: otherwise sliding
//   along a wall into the door's edge leaves the room;
// - no spot where his feet box can stand touches the inspect areas of two different
//   objects: the earlier area in the file would answer for both.
#include <gtest/gtest.h>

#include <set>
#include <sstream>

#include "scripts/player/PlayerBehaviour.h"
#include "tests/levels/RoomMap.h"

namespace {

using roommap::NamedBox;
using roommap::ReachMap;
using roommap::Room;

const std::string kData = std::string(OSTRELS_SOURCE_DIR) + "/data";

std::vector<Room> EveryRoom() {
  const auto archetypes = roommap::ReadArchetypes(kData);
  std::vector<Room> rooms;
  for (const std::string& level : roommap::ReadLevelList(kData))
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

// The first reached centre at which the feet box overlaps `exit` by at least `depth` on
// both axes; false when there is none.
bool Touches(const ReachMap& map, const NamedBox& exit, float depth, glm::vec2& where) {
  for (int j = 0; j < map.Rows(); ++j)
    for (int i = 0; i < map.Columns(); ++i) {
      if (!map.Reached(i, j)) continue;
      const glm::vec2 o = roommap::Overlap(map.FeetAt(map.Centre(i, j)), exit.box);
      if (o.x >= depth && o.y >= depth) {
        where = map.Centre(i, j);
        return true;
      }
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
    // A hero who never presses into anything, and one who presses in as far as walking
    // lets him, with each feet box he can have.
    std::vector<Feet> feet = FeetIn(room);
    std::vector<ReachMap> clean, pressing;
    for (const Feet& f : feet) {
      clean.emplace_back(room, f.size, 0.0f);
      pressing.emplace_back(room, f.size, roommap::kSink);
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
      for (size_t k = 0; k < feet.size(); ++k)
        EXPECT_FALSE(Touches(pressing[k], exit, 0.0f, where))
            << room.level << ": \"" << exit.name << "\" "
            << (doors.empty() ? std::string("cannot be walked into without pressing into something")
                              : "is behind " + Joined(doors))
            << ", yet " << feet[k].what << " touches it at " << At(where) << " by pressing into "
            << Joined(pressing[k].PressedInto(where));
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
