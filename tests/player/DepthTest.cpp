// Which objects the depth pass works with, by room: a desk that falls back to its event
// object, a walking reader who is mover and occluder at once but never compared with
// himself, and rooms the table does not name.
#include <gtest/gtest.h>

#include "graphics/RenderManager.h"
#include "tests/player/InRoom.h"

namespace {

std::string Prop(const std::string& name, float y, float z) {
  return R"({ "Archetype": "Prop", "Name": ")" + name + R"(", "Components": ["Transform"],
    "Transform": { "position": { "x": 0, "y": )" + std::to_string(-y) + R"(, "z": )" +
         std::to_string(z) + R"( }, "rotation": 0, "scale": { "x": 100, "y": 100, "z": 1 } } })";
}

class DepthRooms : public InRoom {
 protected:
  // A room named level with the hero, the depth pass and the given props.
  void Room(const std::string& level, const std::vector<std::string>& props) {
    std::string objects = R"({ "Archetype": "Player", "Name": "Player",
      "Components": ["Transform", "SpriteRenderer", "RigidBody", "BoxCollider", "SoundComponent", "Behaviour"] },
      { "Archetype": "Prop", "Name": "Render_Manager", "Components": ["Behaviour"],
        "Behaviour": { "Script": "Render_Manager" } })";
    for (const std::string& p : props) objects += ", " + p;
    room_.AddLevel(level, "{ \"GameObjects\": [" + objects + "] }");
    Begin(level, 2);
  }
  static std::vector<std::string> Names(const std::vector<GameObject*>& objects) {
    std::vector<std::string> names;
    for (const GameObject* o : objects) names.push_back(o->name);
    return names;
  }
  static RenderManager* Depth() { return GetScript<RenderManager>(FindObject("Render_Manager")); }
};

TEST_F(DepthRooms, ATeacherDeskMissingFallsBackToItsEventAndTheClassmateMoves) {
  Room("ClassRoom", {Prop("Desk_0", 300, 2), Prop("Teacher_Desk_Event", -300, 2),
                     Prop("npc3_350", 500, 1)});
  RenderManager* depth = Depth();
  EXPECT_EQ(Names({depth->occluders.begin(), depth->occluders.end()}),
            (std::vector<std::string>{"Desk_0", "Teacher_Desk_Event"}));
  EXPECT_EQ(Names(depth->movers), (std::vector<std::string>{"Player", "npc3_350"}));
}

TEST_F(DepthRooms, AReaderWhoIsMoverAndOccluderIsNeverComparedWithHimself) {
  // The reader stands above the table (drawn in front, z 3): he goes behind it, and
  // his own feet, level with themselves, change nothing.
  Room("Library_3", {Prop("Table_1", 0, 2), Prop("npc_200", 300, 3)});
  RenderManager* depth = Depth();
  EXPECT_EQ(Names({depth->occluders.begin(), depth->occluders.end()}),
            (std::vector<std::string>{"Table_1", "npc_200"}));
  EXPECT_EQ(Names(depth->movers), (std::vector<std::string>{"Player", "npc_200"}));
  Step();
  EXPECT_EQ(T("npc_200")->position.z, 1.5f);
}

TEST_F(DepthRooms, ARoomTheTableDoesNotNameSortsOnlyTheHero) {
  Room("Library_2_Annex", {Prop("Table_1", 0, 2)});
  EXPECT_TRUE(Depth()->occluders.empty());
  EXPECT_EQ(Names(Depth()->movers), std::vector<std::string>{"Player"});
}

}  // namespace
