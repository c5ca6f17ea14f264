// The depth pass: movers' feet against occluders' feet, by room.
#include "graphics/RenderManager.h"

#include <json/value.h>

#include "graphics/Graphics.h"
#include "objects/GameObject.h"
#include "objects/Level_Manager.h"
#include "objects/Transform.h"
#include "scripts/kit/Cast.h"
#include "scripts/kit/LevelNames.h"
#include "scripts/kit/LevelRule.h"

namespace {

using R = LevelRule;
namespace L = levels;

// The objects of each room that take part. An occluder written "A|B" is A, or B when
// the room has no A. The first row whose rule the level matches counts.
struct DepthRow {
  LevelRule rule;
  std::vector<const char*> occluders;  // in insertion order
  std::vector<const char*> movers;     // after the player
};

// An object may be in both lists of a row, as "npc_200" is: it is then sorted against the other
// occluders, and the player against it. The order of the occluders matters, since Update goes
// through them in turn and a later one can move the mover again.
const DepthRow kRooms[] = {
    {R::OneOf({L::kHomeLiving, L::kHomeLivingAfter, L::kHomeLivingSomnel}),
     {"TV Console", "Table"},
     {}},
    {R::Exact(L::kClassRoom),
     {"Desk_0", "Desk_1", "Desk_2", "Teacher_Desk|Teacher_Desk_Event"},
     {"npc3_350"}},
    {R::OneOf({L::kClassRoomSomnel, L::kClassRoomSomnelAfter}),
     {"Desk_0", "Desk_1", "Desk_2", "Teacher_Desk|Teacher_Desk_Event"},
     {}},
    {R::OneOf({L::kSchoolFloor2, L::kSchoolFloor2After}), {"Bench_0"}, {}},
    {R::OneOf({L::kVentRoom, L::kVentRoomAfter}), {"Door_Event"}, {}},
    {R::OneOf({L::kSchoolFloor1, L::kSchoolFloor1After}),
     {"ShoeLocker L", "ShoeLocker R", "FinalRoom Door", "Wall_1"},
     {}},
    {R::Exact(L::kCourtyard), {"Fountain"}, {}},
    {R::Exact(L::kCourtyardAfter), {"Fountain_Event"}, {}},
    {R::Exact(L::kLibrary1), {"Chair_Ref", "Table_Ref", "npc1_525"}, {"npc1_525"}},
    {R::Exact(L::kLibrary1After), {"Chair_Ref", "Table_Ref"}, {}},
    {R::Exact(L::kLibrary2),
     {"Chair_0", "Chair_1", "Chair_2", "Table_1", "Chair_3", "Chair_4", "Chair_5", "Chair_6",
      "Table_2", "Chair_7", "Chair_8", "npc_812"},
     {}},
    {R::Exact(L::kLibrary2After),
     {"Chair_0", "Chair_1", "Chair_2", "Table_1", "Chair_3", "Chair_4", "Chair_5", "Chair_6",
      "Table_2", "Chair_7", "Chair_8"},
     {}},
    {R::Exact(L::kLibrary3),
     {"Table_1", "Table_2", "Table_3", "Table_4", "Shelf_2", "Shelf_3", "npc_200"},
     {"npc_200"}},
    {R::Exact(L::kLibrary3Somnel), {"Shelf_0", "Shelf_1", "Table_1", "Shelf_2", "Shelf_3"}, {}},
    {R::Exact(L::kLibrary2SomnelOrig),
     {"Chair_0", "Shelf_2", "Chair_1", "Chair_2", "Table_1", "Chair_3", "Chair_4", "Chair_5",
      "Chair_6", "Table_2", "Chair_7", "Chair_8"},
     {}},
    {R::Exact(L::kLibrary2Somnel), {"BookReturn_0", "Table_0", "Jukebox2_Event"}, {}},
    {R::Exact(L::kLibraryBasement),
     {"Wall_0", "Wall_1", "Wall_2", "Wall_3", "Basement_Key_Event"},
     {}},
    {R::Exact(L::kLibrary1Somnel), {"Chair_Ref", "Table_Ref"}, {}},
    {R::Exact(L::kSchoolBasementSomnel), {"Door_ref_0", "Door_ref_1"}, {}},
    {R::Exact(L::kDungeonD), {"Door_Event", "Stone3", "Rocks_0"}, {}},
    {R::Exact(L::kDungeonAB), {"Door_C", "Middle_Wall_1", "Rocks_0"}, {}},
};

// The pointer leads into the static table, so it stays valid; null means the level has no row.
const DepthRow* RowFor(const std::string& level) {
  for (const DepthRow& row : kRooms)
    if (row.rule.Matches(level)) return &row;
  return nullptr;
}

// The y of an object's feet: the bottom of its picture.
float Feet(const Transform& t) { return t.position.y - t.scale.y / 2.0f; }

}  // namespace

// A name with no object in the level is passed over, so the lists hold no null pointers and Update
// need not test for them.
void RenderManager::AddOccluder(const std::string& name) {
  if (GameObject* object = FindObject(name)) occluders.push_back(object);
}

void RenderManager::AddMover(const std::string& name) {
  if (GameObject* object = FindObject(name)) movers.push_back(object);
}

// Fills the lists for the current level, the player first and then the row's movers. Objects are
// looked up by name once, here, and their pointers kept, so they must outlive the Update calls
// that follow.
void RenderManager::Start() {
  enabled = true;
  player = FindObject(cast::kHero);
  if (player) movers.push_back(player);
  const DepthRow* row = RowFor(CurrentLevelName());
  // Without a row the pass stays enabled with the player as mover, but no occluders are added
  // here.
  if (!row) return;
  for (const char* mover : row->movers) AddMover(mover);
  for (const std::string entry : row->occluders) {
    const size_t bar = entry.find('|');
    if (bar == std::string::npos) {
      AddOccluder(entry);
      continue;
    }
    const std::string first = entry.substr(0, bar);
    // For "Teacher_Desk|Teacher_Desk_Event" the first name is used if that object exists,
    // otherwise the second. If neither does, AddOccluder adds nothing.
    AddOccluder(FindObject(first) ? first : entry.substr(bar + 1));
  }
}

// Compares each mover with each occluder and changes only the mover's z, and only where the depth
// order contradicts the feet. An occluder moves only if it is listed as a mover too.
void RenderManager::Update() {
  if (!enabled) return;
  // The clone joins from the first step it exists and stays for the rest of the level.
  if (!clone) {
    // Looked up again at each step until found. It joins before the loop starts, because adding to
    // movers inside the loop could invalidate the iteration.
    clone = FindObject(cast::kClone);
    if (clone) movers.push_back(clone);
  }
  for (GameObject* mover : movers) {
    // The result is used without a null test, so everything in either list must have a Transform.
    Transform& t = *mover->GetComponent<Transform>();
    for (GameObject* occluder : occluders) {
      if (occluder == mover) continue;
      // Each pair sees the z earlier pairs of this step wrote.
      const Transform& u = *occluder->GetComponent<Transform>();
      const float footM = Feet(t);
      const float footS = Feet(u);
      // Starts as the mover's own z, so a pair already in the right order, or with level feet,
      // changes nothing. For example, a mover at y 100 and 80 tall has its feet at 60. Against an
      // occluder with feet at 50 and z 2, a mover at z 3 goes to 2 - kDepthGap; one at z 1 is
      // already behind and stays.
      float z = t.position.z;
      // Feet higher up the screen stand behind.
      if (footM > footS && t.position.z > u.position.z) z = u.position.z - kDepthGap;
      else if (footM < footS && u.position.z > t.position.z) z = u.position.z + kDepthGap;
      // Spares the sort below for pairs that changed nothing.
      if (z == t.position.z) continue;
      t.position.z = z;
      // Done after each change rather than once at the end; with no Graphics object the new z is
      // still kept.
      if (GRAPHICS) GRAPHICS->SortDrawLists();
    }
  }
}

// Writes the pass's state as JSON, with the names in list order: the player, if found, comes first
// among the movers, and the clone follows those Start added.
void RenderManager::Dump(Json::Value& fields) const {
  fields["enabled"] = enabled;
  // Made as an array from the start, so that an empty list is written as [] and not as null.
  Json::Value names(Json::arrayValue);
  for (const GameObject* o : occluders) names.append(o->name);
  fields["occluders"] = names;
  Json::Value moving(Json::arrayValue);
  for (const GameObject* o : movers) moving.append(o->name);
  fields["movers"] = moving;
}
