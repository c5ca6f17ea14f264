// The last dream's level files against what the scripts need of them: the scene starts
// under the hero, nothing the scenes move carries a body, the boss's path is the only
// "Node" in the courtyard, and the basement's UI sits above the vent manager's dimming.
#include <gtest/gtest.h>
#include <json/value.h>

#include <cmath>
#include <string>

#include "objects/JsonRead.h"

namespace {

// The path is built from the source directory fixed at compile time, so the tests read the real
// level files from any working directory. A parse failure is reported here, but the caller still
// gets a value back.
Json::Value Level(const std::string& name) {
  Json::Value level;
  std::string error;
  const std::string path = std::string(OSTRELS_SOURCE_DIR) + "/data/Levels/" + name + ".json";
  EXPECT_EQ(JsonRead::ParseFile(path, level, error), JsonRead::FileResult::Ok) << error;
  return level;
}

// Returns the first entry with that name, or null. The pointer leads into the level passed in, so
// that level must outlive it.
const Json::Value* Find(const Json::Value& level, const std::string& name) {
  for (const Json::Value& entry : level["GameObjects"])
    if (entry["Name"].asString() == name) return &entry;
  return nullptr;
}

// Components lists type names only; a component's settings stand in a block of their own, such as
// BoxCollider.
bool Has(const Json::Value& entry, const std::string& component) {
  for (const Json::Value& c : entry["Components"])
    if (c.asString() == component) return true;
  return false;
}

constexpr const char* kLevels[] = {"Courtyard_After", "School_Floor_1_After", "School_Floor_2_After",
                                   "ClassRoom_somnel_After", "ClassRoom_Past", "School_Basement_somnel"};

TEST(DreamLevels, TheHeroStartsInsideTheSceneTriggerWhereTheSceneOpensTheRoom) {
  for (const char* name : {"Courtyard_After", "ClassRoom_Past", "ClassRoom_somnel_After"}) {
    SCOPED_TRACE(name);
    const Json::Value level = Level(name);
    const Json::Value* hero = Find(level, "Player");
    const Json::Value* trigger = Find(level, "CinematicTrigger");
    ASSERT_TRUE(hero && trigger);
    // File y runs downward; the hero's feet box sits 60 below his middle.
    const float feetX = (*hero)["Transform"]["position"]["x"].asFloat();
    // The sign is turned first, then the 60 taken off: a file y of 100 puts his middle at -100 and
    // his feet at -160.
    const float feetY = -(*hero)["Transform"]["position"]["y"].asFloat() - 60.0f;
    const Json::Value& t = (*trigger)["Transform"];
    const float x = t["position"]["x"].asFloat(), y = -t["position"]["y"].asFloat();
    // The scales are full sizes, so half of each is the reach from the trigger's centre. The
    // comparison is strict, and feet exactly on the edge count as outside.
    const float w = (*trigger)["BoxCollider"]["xScale"].asFloat() / 2;
    const float h = (*trigger)["BoxCollider"]["yScale"].asFloat() / 2;
    EXPECT_LT(std::abs(feetX - x), w);
    EXPECT_LT(std::abs(feetY - y), h);
  }
}

TEST(DreamLevels, NothingAScriptMovesByItsTransformCarriesABody) {
  for (const char* name : kLevels) {
    const Json::Value level = Level(name);
    for (const Json::Value& entry : level["GameObjects"]) {
      const std::string object = entry["Name"].asString();
      const bool moved = object == "Boss" || object == "Boss_temp" || object == "Npc_2" ||
                         object == "Door_Trigger" || object.rfind("Cinematic_point_", 0) == 0;
      if (moved) {
        EXPECT_FALSE(Has(entry, "RigidBody")) << name << " / " << object;
      }
    }
  }
}

TEST(DreamLevels, OnlyTheBossPathIsNamedNodeInTheCourtyard) {
  const Json::Value level = Level("Courtyard_After");
  int path = 0;
  for (const Json::Value& entry : level["GameObjects"]) {
    const std::string object = entry["Name"].asString();
    // Finds the word anywhere in a name, while the next check wants it at the start. A name like
    // OldNode would thus fail instead of being passed over.
    if (object.find("Node") == std::string::npos) continue;
    EXPECT_EQ(object.rfind("Node", 0), 0u) << object;
    EXPECT_EQ(entry["Components"].size(), 1u) << object << ": a path point is a Transform only";
    ++path;
  }
  // Guards against a loop that matched nothing, and a path needs two points at least.
  EXPECT_GE(path, 2);
}

TEST(DreamLevels, TheBasementsUiSitsAboveTheVentManagersDimming) {
  const Json::Value level = Level("School_Basement_somnel");
  for (const Json::Value& entry : level["GameObjects"]) {
    // An entry without a UI key counts as not UI, and UI entries that draw no sprite are skipped.
    if (entry.get("UI", false).asBool() && Has(entry, "SpriteRenderer")) {
      EXPECT_GE(entry["Transform"]["position"]["z"].asFloat(), 1000.0f) << entry["Name"].asString();
    }
  }
}

TEST(DreamLevels, TheInteractionAreasComeBeforeTheTextManagerAndTheSceneTrigger) {
  for (const char* name : kLevels) {
    const Json::Value level = Level(name);
    // Places are positions in the file's object list, with -1 for none found. The first manager is
    // set against the last area, which covers every pair: areas at 3 and 7 with managers at 9 and
    // 12 pass, since 7 < 9.
    int firstManager = -1, lastArea = -1, i = 0;
    for (const Json::Value& entry : level["GameObjects"]) {
      const std::string object = entry["Name"].asString();
      const bool manager = object == "Text Manager" || object == "Dialogue Manager" || object == "CinematicTrigger";
      if (manager && firstManager < 0) firstManager = i;
      if (object.find("_Interaction") != std::string::npos) lastArea = i;
      ++i;
    }
    // A level without areas has nothing to order. One with areas but no manager fails, because no
    // position is below -1.
    if (lastArea >= 0) {
      EXPECT_LT(lastArea, firstManager) << name;
    }
  }
}

}  // namespace
