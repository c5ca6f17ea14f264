// A level's floor plan as the hero's feet box meets it: the solid boxes that stop him, the
// room exits and the inspect areas, read from the level file through the real components
// (archetype and entry merged as the game merges them), and a grid of the places the
// centre of his feet box can reach from where the level starts him.
#pragma once
#include <json/value.h>

#include <glm/vec2.hpp>
#include <map>
#include <string>
#include <vector>

namespace roommap {

// A box in world units, y up.
struct Rect {
  float left = 0, bottom = 0, right = 0, top = 0;
  float Width() const { return right - left; }
  float Height() const { return top - bottom; }
};

struct NamedBox {
  std::string name;
  Rect box;
  // A solid that the game may open or move: it runs a script, or it is a walk-into
  // trigger by its name. Plain walls and furniture stay where they are.
  bool opens = false;
};

struct Room {
  std::string level;
  bool hasHero = false;
  glm::vec2 feetCentre{0.0f};  // the hero's feet box where the level starts him
  glm::vec2 feetSize{0.0f};
  std::vector<NamedBox> solids;  // static, non-ghost bodies with a box
  std::vector<NamedBox> exits;   // "Room Exitor ..." boxes
  std::vector<NamedBox> areas;   // "..._Interaction" boxes
};

// Every archetype of data/Archetypes by its "Archetype" name.
std::map<std::string, Json::Value> ReadArchetypes(const std::string& dataDir);
Room ReadRoom(const std::string& dataDir, const std::string& level,
              const std::map<std::string, Json::Value>& archetypes);

// How deep a walking hero presses into a solid box: held against it he stays within two
// units of its face (0.01 + 0.5 / 0.3), and on impact he sinks in under 20 units before
// he is pushed out (tests/physics/WalkTest measures both).
constexpr float kHold = 2.0f;
constexpr float kSink = 20.0f;

// Feet-box centres on a grid of `step` units. A centre is blocked where the feet box would
// lie deeper than `sink` inside a solid (never so shallow that a solid stops being a
// barrier one cell thick); sink 0 is a hero who never presses into anything.
class ReachMap {
 public:
  ReachMap(const Room& room, glm::vec2 feetSize, float sink, float step = 2.0f);
  // Marks every cell reachable from the free cell nearest to `from` (within 20 units),
  // going no further from a spot that touches a room exit; false when there is none.
  bool Flood(glm::vec2 from);
  bool Free(int i, int j) const { return !blocked_[Index(i, j)]; }
  bool Reached(int i, int j) const { return reached_[Index(i, j)]; }
  int Columns() const { return columns_; }
  int Rows() const { return rows_; }
  glm::vec2 Centre(int i, int j) const;
  // The feet box around a centre; pushed `by` along one axis (an impact).
  Rect FeetAt(glm::vec2 centre) const;
  Rect FeetAt(glm::vec2 centre, glm::vec2 by) const;
  // The cells on the flood's way from its start to (i, j), the start first.
  std::vector<std::pair<int, int>> WayTo(int i, int j) const;
  // The solids the feet box at `centre` lies inside (by more than `depth`).
  std::vector<std::string> PressedInto(glm::vec2 centre, float depth = 0.5f) const;

 private:
  size_t Index(int i, int j) const { return size_t(j) * size_t(columns_) + size_t(i); }

  const Room& room_;
  glm::vec2 feet_;
  float step_;
  glm::vec2 origin_{0.0f};
  int columns_ = 0, rows_ = 0;
  std::vector<char> blocked_, reached_;
  std::vector<int> from_;  // the cell each reached cell was reached from; -1 at the start
};

// The overlap of two boxes along x and y (negative when apart); touching counts as 0, as
// it does in the collision test.
glm::vec2 Overlap(const Rect& a, const Rect& b);

}  // namespace roommap
