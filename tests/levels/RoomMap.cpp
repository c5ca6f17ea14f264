// Reading a level's boxes through the real components, and the reach grid.
#include "tests/levels/RoomMap.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <deque>
#include <filesystem>

#include "objects/GameObject.h"
#include "objects/JsonRead.h"
#include "objects/Transform.h"
#include "physics/BoxCollider.h"
#include "physics/RigidBody.h"

namespace roommap {

namespace {

// Turns a level file into a Room and lays a grid over it that tells where the centre of a feet box
// can get to. ReadRoom needs the archetypes first, since a level entry may leave values to its
// archetype. The ReachMap constructor then decides which cells are blocked, Flood spreads from the
// start through the rest, and WayTo walks back along the links Flood left. PressedInto goes by the
// room's solids alone and needs no flood.
Json::Value Parse(const std::string& path) {
  Json::Value value;
  std::string error;
  // A failed read is reported but does not stop the test, so callers go on with whatever was read.
  EXPECT_EQ(JsonRead::ParseFile(path, value, error), JsonRead::FileResult::Ok) << path << ": " << error;
  return value;
}

bool Lists(const Json::Value& entry, const char* component) {
  for (const Json::Value& name : entry["Components"])
    if (name.asString() == component) return true;
  return false;
}

// The length is compared first: with a tail longer than the text the unsigned subtraction would
// wrap round.
bool EndsWith(const std::string& text, const std::string& tail) {
  return text.size() >= tail.size() && text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
}

}  // namespace

// The key is the "Archetype" field inside the file, not the file's name. Of two files with the
// same key the one listed last stays, and the directory's order is not fixed.
std::map<std::string, Json::Value> ReadArchetypes(const std::string& dataDir) {
  std::map<std::string, Json::Value> archetypes;
  for (const auto& file : std::filesystem::directory_iterator(dataDir + "/Archetypes")) {
    if (file.path().extension() != ".json") continue;
    Json::Value value = Parse(file.path().string());
    archetypes[value["Archetype"].asString()] = value;
  }
  return archetypes;
}

// Each entry with a box and a transform gets a short-lived object, from which only names and
// numbers are copied into the room. An entry without either has no place on the floor plan and is
// skipped.
Room ReadRoom(const std::string& dataDir, const std::string& level,
              const std::map<std::string, Json::Value>& archetypes) {
  Room room;
  room.level = level;
  const Json::Value file = Parse(dataDir + "/Levels/" + level + ".json");
  static const Json::Value kNoArchetype;
  for (const Json::Value& entry : file["GameObjects"]) {
    if (!Lists(entry, "BoxCollider") || !Lists(entry, "Transform")) continue;
    auto found = archetypes.find(entry["Archetype"].asString());
    const Json::Value& archetype = found == archetypes.end() ? kNoArchetype : found->second;
    // A name in the level entry wins over the archetype's.
    const std::string name = entry.isMember("Name") ? entry["Name"].asString() : archetype["Name"].asString();
    // The components read their blocks exactly as the factory has them read.
    GameObject object(name, 0);
    auto* transform = new Transform();
    object.AddComponent(transform);
    transform->Serialize(archetype, entry);
    auto* collider = new BoxCollider();
    object.AddComponent(collider);
    collider->Serialize(archetype, entry);
    RigidBody* body = nullptr;
    if (Lists(entry, "RigidBody")) {
      body = new RigidBody();
      object.AddComponent(body);
      body->Serialize(archetype, entry);
    }
    // The box is read only after both blocks are in and the transform has been applied; before
    // this call it need not lie where the level puts the object.
    collider->UpdateFromTransform();
    const Box& b = collider->box;
    // Centre and size become edges: centre (100, 50) with size (40, 20) gives left 80, bottom 40,
    // right 120, top 60.
    const Rect box{b.center.x - b.size.x / 2, b.center.y - b.size.y / 2, b.center.x + b.size.x / 2,
                   b.center.y + b.size.y / 2};
    if (name == "Player") {
      room.hasHero = true;
      room.feetCentre = b.center;
      room.feetSize = b.size;
    } else if (name.rfind("Room Exitor", 0) == 0) {
      room.exits.push_back({name, box});
    } else if (EndsWith(name, "_Interaction")) {
      room.areas.push_back({name, box});
    }
    // Moving bodies are pushed aside or slid away by scripts; only static ones stop him.
    if (body && body->mass == 0.0f && !body->ghost) {
      // This test stands apart from the name tests above, so one box can be both an exit and a
      // solid.
      const bool opens = Lists(entry, "Behaviour") || EndsWith(name, "_Trigger");
      room.solids.push_back({name, box, opens});
    }
  }
  return room;
}

// The spans [0, 10] and [8, 20] give 2, [0, 10] and [12, 20] give -2. Boxes share ground only when
// both axes are positive.
glm::vec2 Overlap(const Rect& a, const Rect& b) {
  return {std::min(a.right, b.right) - std::max(a.left, b.left),
          std::min(a.top, b.top) - std::max(a.bottom, b.bottom)};
}

// The map keeps a reference to `room`, which must outlive it.
ReachMap::ReachMap(const Room& room, glm::vec2 feetSize, float sink, float step)
    : room_(room), feet_(feetSize), step_(step) {
  Rect bounds{room.feetCentre.x, room.feetCentre.y, room.feetCentre.x, room.feetCentre.y};
  auto grow = [&bounds](const Rect& r) {
    bounds = {std::min(bounds.left, r.left), std::min(bounds.bottom, r.bottom),
              std::max(bounds.right, r.right), std::max(bounds.top, r.top)};
  };
  for (const auto* list : {&room.solids, &room.exits, &room.areas})
    for (const NamedBox& named : *list) grow(named.box);
  // The margin leaves a ring of free cells round the outermost solid, because a solid blocks
  // centres only up to half a feet box beyond its edge. A 60 x 30 box with step 2 gets 68 units,
  // 38 more than the 30 needed. The depth search below starts from such free cells.
  const float margin = std::max(feet_.x, feet_.y) + 4 * step_;
  origin_ = {bounds.left - margin, bounds.bottom - margin};
  columns_ = int(std::ceil((bounds.Width() + 2 * margin) / step_)) + 1;
  rows_ = int(std::ceil((bounds.Height() + 2 * margin) / step_)) + 1;
  blocked_.assign(size_t(columns_) * size_t(rows_), 0);
  reached_.assign(blocked_.size(), 0);
  // Each solid on its own: the centres at which the feet box lies inside it deeper than
  // he may press in (a barrier keeps at least two cells of thickness).
  auto mark = [this](std::vector<char>& grid, const Rect& solid, float sinkIn) {
    const float spanX = solid.Width() + feet_.x, spanY = solid.Height() + feet_.y;
    // At least two steps of the blocked span are kept. A solid 4 high and feet 30 high span 34; a
    // sink of 20 is cut to 17 - 2 = 15, which leaves 34 - 30 = 4 units blocked. The inner max
    // keeps clamp's upper bound from falling below its lower one.
    const float inX = std::clamp(sinkIn, 0.0f, std::max(0.0f, spanX / 2 - step_));
    const float inY = std::clamp(sinkIn, 0.0f, std::max(0.0f, spanY / 2 - step_));
    const Rect no{solid.left - feet_.x / 2 + inX, solid.bottom - feet_.y / 2 + inY,
                  solid.right + feet_.x / 2 - inX, solid.top + feet_.y / 2 - inY};
    const int i0 = std::max(0, int(std::floor((no.left - origin_.x) / step_)));
    const int i1 = std::min(columns_ - 1, int(std::ceil((no.right - origin_.x) / step_)));
    const int j0 = std::max(0, int(std::floor((no.bottom - origin_.y) / step_)));
    const int j1 = std::min(rows_ - 1, int(std::ceil((no.top - origin_.y) / step_)));
    for (int j = j0; j <= j1; ++j)
      for (int i = i0; i <= i1; ++i) {
        const glm::vec2 c = Centre(i, j);
        // The comparison is strict, so a centre whose feet box just touches the face stays free;
        // the rounded index range above may take in a cell too many.
        if (c.x > no.left && c.x < no.right && c.y > no.bottom && c.y < no.top) grid[Index(i, j)] = 1;
      }
  };
  for (const NamedBox& solid : room.solids) mark(blocked_, solid.box, sink);
  if (sink <= 0.0f) return;
  // Solids side by side (a wall in pieces) are one body to him: he presses into their
  // union, never deeper than `sink` from where he could stand untouched, so the seams
  // between the pieces open no way.
  std::vector<char> untouched(blocked_.size(), 0);
  for (const NamedBox& solid : room.solids) mark(untouched, solid.box, 0.0f);
  // Minus one means not visited yet. The search starts from every untouched cell at once and goes
  // breadth first, so a cell's first visit already gives its smallest depth.
  std::vector<float> depth(blocked_.size(), -1.0f);
  std::deque<size_t> todo;
  for (size_t n = 0; n < untouched.size(); ++n)
    if (!untouched[n]) {
      depth[n] = 0.0f;
      todo.push_back(n);
    }
  while (!todo.empty()) {
    const size_t n = todo.front();
    todo.pop_front();
    const int i = int(n % size_t(columns_)), j = int(n / size_t(columns_));
    const int di[4] = {1, -1, 0, 0}, dj[4] = {0, 0, 1, -1};
    for (int k = 0; k < 4; ++k) {
      const int ni = i + di[k], nj = j + dj[k];
      if (ni < 0 || nj < 0 || ni >= columns_ || nj >= rows_) continue;
      const size_t m = Index(ni, nj);
      if (depth[m] >= 0.0f) continue;
      depth[m] = depth[n] + step_;
      todo.push_back(m);
    }
  }
  // This only adds blocked cells. With step 2 and sink 2 the first layer (depth 2) stays free and
  // the second (4) is blocked. Thin solids, nowhere deeper than `sink`, are held by the marks made
  // one by one above.
  for (size_t n = 0; n < blocked_.size(); ++n)
    if (depth[n] > sink) blocked_[n] = 1;
}

glm::vec2 ReachMap::Centre(int i, int j) const { return origin_ + glm::vec2(float(i), float(j)) * step_; }

Rect ReachMap::FeetAt(glm::vec2 c) const {
  return {c.x - feet_.x / 2, c.y - feet_.y / 2, c.x + feet_.x / 2, c.y + feet_.y / 2};
}

Rect ReachMap::FeetAt(glm::vec2 c, glm::vec2 by) const { return FeetAt(c + by); }

std::vector<std::string> ReachMap::PressedInto(glm::vec2 centre, float depth) const {
  std::vector<std::string> names;
  const Rect feet = FeetAt(centre);
  for (const NamedBox& solid : room_.solids) {
    const glm::vec2 o = Overlap(feet, solid.box);
    if (o.x > depth && o.y > depth) names.push_back(solid.name);
  }
  return names;
}

// A map takes one flood: reached_ is cleared in the constructor only.
bool ReachMap::Flood(glm::vec2 from) {
  int si = -1, sj = -1;
  // This is both the search radius and the distance to beat; with step 2 it covers 10 cells each
  // way.
  float best = 20.0f;
  const int ci = int(std::lround((from.x - origin_.x) / step_)), cj = int(std::lround((from.y - origin_.y) / step_));
  const int r = int(std::ceil(best / step_));
  for (int j = std::max(0, cj - r); j <= std::min(rows_ - 1, cj + r); ++j)
    for (int i = std::max(0, ci - r); i <= std::min(columns_ - 1, ci + r); ++i) {
      const glm::vec2 d = Centre(i, j) - from;
      const float distance = std::sqrt(d.x * d.x + d.y * d.y);
      if (!blocked_[Index(i, j)] && distance <= best) {
        best = distance;
        si = i;
        sj = j;
      }
    }
  // Nothing is reached then and from_ stays empty, which WayTo checks for.
  if (si < 0) return false;
  from_.assign(blocked_.size(), -1);
  std::deque<std::pair<int, int>> todo{{si, sj}};
  reached_[Index(si, sj)] = 1;
  const int di[4] = {1, -1, 0, 0}, dj[4] = {0, 0, 1, -1};
  // A spot touching a room exit ends the walk there: the room changes.
  auto leaves = [this](int i, int j) {
    const Rect feet = FeetAt(Centre(i, j));
    for (const NamedBox& exit : room_.exits) {
      const glm::vec2 o = Overlap(feet, exit.box);
      if (o.x >= 0.0f && o.y >= 0.0f) return true;
    }
    return false;
  };
  while (!todo.empty()) {
    auto [i, j] = todo.front();
    todo.pop_front();
    // The touching cell itself still counts as reached, so an exit can be found from it; only its
    // neighbours are not tried.
    if (leaves(i, j)) continue;
    for (int k = 0; k < 4; ++k) {
      const int ni = i + di[k], nj = j + dj[k];
      if (ni < 0 || nj < 0 || ni >= columns_ || nj >= rows_) continue;
      const size_t n = Index(ni, nj);
      // Cells are marked when queued, so none is queued twice. Steps go along the axes only, so
      // the flood cannot slip diagonally between two blocked cells.
      if (blocked_[n] || reached_[n]) continue;
      reached_[n] = 1;
      from_[n] = int(Index(i, j));
      todo.push_back({ni, nj});
    }
  }
  return true;
}

std::vector<std::pair<int, int>> ReachMap::WayTo(int i, int j) const {
  std::vector<std::pair<int, int>> way;
  if (from_.empty() || !Reached(i, j)) return way;
  // An index splits back into column and row: with 100 columns, 205 is column 5, row 2. The
  // start's -1 ends the chain, which is then turned round.
  for (int n = int(Index(i, j)); n >= 0; n = from_[size_t(n)]) way.push_back({n % columns_, n / columns_});
  return {way.rbegin(), way.rend()};
}

}  // namespace roommap
