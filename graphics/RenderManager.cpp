// The depth pass: movers' feet against occluders' feet, by room.
#include "graphics/RenderManager.h"

#include <json/value.h>

#include "graphics/Graphics.h"
#include "objects/GameObject.h"
#include "objects/Level_Manager.h"
#include "objects/Transform.h"

namespace {

// The objects of each room that take part. An occluder written "A|B" is A, or B when
// the room has no A. Names are compared exactly; the first row naming the level counts.
struct DepthRow {
  std::vector<const char*> levels;
  std::vector<const char*> occluders;  // in insertion order
  std::vector<const char*> movers;     // after the player
};

const DepthRow kRooms[] = {
    {{"Home_Living", "Home_Living_After", "Home_Living_Somnel"}, {"TV Console", "Table"}, {}},
    {{"ClassRoom"}, {"Desk_0", "Desk_1", "Desk_2", "Teacher_Desk|Teacher_Desk_Event"}, {"npc3_350"}},
    {{"ClassRoom_somnel", "ClassRoom_somnel_After"},
     {"Desk_0", "Desk_1", "Desk_2", "Teacher_Desk|Teacher_Desk_Event"}, {}},
    {{"School_Floor_2", "School_Floor_2_After"}, {"Bench_0"}, {}},
    {{"VentRoom", "VentRoom_After"}, {"Door_Event"}, {}},
    {{"School_Floor_1", "School_Floor_1_After"},
     {"ShoeLocker L", "ShoeLocker R", "FinalRoom Door", "Wall_1"}, {}},
    {{"Courtyard"}, {"Fountain"}, {}},
    {{"Courtyard_After"}, {"Fountain_Event"}, {}},
    {{"Library_1"}, {"Chair_Ref", "Table_Ref", "npc1_525"}, {"npc1_525"}},
    {{"Library_1_After"}, {"Chair_Ref", "Table_Ref"}, {}},
    {{"Library_2"},
     {"Chair_0", "Chair_1", "Chair_2", "Table_1", "Chair_3", "Chair_4", "Chair_5", "Chair_6",
      "Table_2", "Chair_7", "Chair_8", "npc_812"},
     {}},
    {{"Library_2_After"},
     {"Chair_0", "Chair_1", "Chair_2", "Table_1", "Chair_3", "Chair_4", "Chair_5", "Chair_6",
      "Table_2", "Chair_7", "Chair_8"},
     {}},
    {{"Library_3"}, {"Table_1", "Table_2", "Table_3", "Table_4", "Shelf_2", "Shelf_3", "npc_200"},
     {"npc_200"}},
    {{"Library_3_Somnel"}, {"Shelf_0", "Shelf_1", "Table_1", "Shelf_2", "Shelf_3"}, {}},
    {{"Library_2_Somnel_Orig"},
     {"Chair_0", "Shelf_2", "Chair_1", "Chair_2", "Table_1", "Chair_3", "Chair_4", "Chair_5",
      "Chair_6", "Table_2", "Chair_7", "Chair_8"},
     {}},
    {{"Library_2_Somnel"}, {"BookReturn_0", "Table_0", "Jukebox2_Event"}, {}},
    {{"Library_basement"}, {"Wall_0", "Wall_1", "Wall_2", "Wall_3", "Basement_Key_Event"}, {}},
    {{"Library_1_Somnel"}, {"Chair_Ref", "Table_Ref"}, {}},
    {{"School_Basement_somnel"}, {"Door_ref_0", "Door_ref_1"}, {}},
    {{"Dungeon_D"}, {"Door_Event", "Stone3", "Rocks_0"}, {}},
    {{"Dungeon_A_B"}, {"Door_C", "Middle_Wall_1", "Rocks_0"}, {}},
};

const DepthRow* RowFor(const std::string& level) {
  for (const DepthRow& row : kRooms)
    for (const char* name : row.levels)
      if (level == name) return &row;
  return nullptr;
}

// The y of an object's feet: the bottom of its picture.
float Feet(const Transform& t) { return t.position.y - t.scale.y / 2.0f; }

}  // namespace

void RenderManager::AddOccluder(const std::string& name) {
  if (GameObject* object = FindObject(name)) occluders.push_back(object);
}

void RenderManager::AddMover(const std::string& name) {
  if (GameObject* object = FindObject(name)) movers.push_back(object);
}

void RenderManager::Start() {
  enabled = true;
  player = FindObject("Player");
  if (player) movers.push_back(player);
  const DepthRow* row = RowFor(CurrentLevelName());
  if (!row) return;
  for (const char* mover : row->movers) AddMover(mover);
  for (const std::string entry : row->occluders) {
    const size_t bar = entry.find('|');
    if (bar == std::string::npos) {
      AddOccluder(entry);
      continue;
    }
    const std::string first = entry.substr(0, bar);
    AddOccluder(FindObject(first) ? first : entry.substr(bar + 1));
  }
}

void RenderManager::Update() {
  if (!enabled) return;
  // The clone joins from the first step it exists and stays for the rest of the level.
  if (!clone) {
    clone = FindObject("Player_Clone");
    if (clone) movers.push_back(clone);
  }
  for (GameObject* mover : movers) {
    Transform& t = *mover->GetComponent<Transform>();
    for (GameObject* occluder : occluders) {
      if (occluder == mover) continue;
      // Each pair sees the z earlier pairs of this step wrote.
      const Transform& u = *occluder->GetComponent<Transform>();
      const float footM = Feet(t);
      const float footS = Feet(u);
      float z = t.position.z;
      // Feet higher up the screen stand behind.
      if (footM > footS && t.position.z > u.position.z) z = u.position.z - kDepthGap;
      else if (footM < footS && u.position.z > t.position.z) z = u.position.z + kDepthGap;
      if (z == t.position.z) continue;
      t.position.z = z;
      if (GRAPHICS) GRAPHICS->SortDrawLists();
    }
  }
}

void RenderManager::Dump(Json::Value& fields) const {
  fields["enabled"] = enabled;
  Json::Value names(Json::arrayValue);
  for (const GameObject* o : occluders) names.append(o->name);
  fields["occluders"] = names;
  Json::Value moving(Json::arrayValue);
  for (const GameObject* o : movers) moving.append(o->name);
  fields["movers"] = moving;
}
