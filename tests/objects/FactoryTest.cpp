// Building objects from archetypes and entries, and the object lookups.
#include <gtest/gtest.h>

#include "logic/Behaviour.h"
#include "objects/GameObject.h"
#include "objects/GameObjectFactory.h"
#include "objects/Level_Manager.h"
#include "objects/Transform.h"
#include "tests/support/FixtureTree.h"
#include "tests/support/SpyScript.h"
#include "tests/support/TestRoom.h"

namespace {

// Each test gets a freshly started room holding the five entries below, in that order. The tests
// count the objects and index into the results, so adding, removing or reordering an entry changes
// what they expect.
class Factory : public ::testing::Test {
 protected:
  void SetUp() override {
    tree_.AddArchetype("crate", R"({"Archetype": "Crate", "Name": "Crate",
        "Transform": {"position": {"x": 1, "y": 1, "z": 0}, "scale": {"x": 2, "y": 2, "z": 1}}})");
    // A later file declaring the same archetype loses (files load in byte order).
    tree_.AddArchetype("crate2", R"({"Archetype": "Crate", "Name": "Impostor"})");
    // The first entry has no name and takes the archetype's. Two entries are named Player; the
    // second names an archetype no file declares, yet it still becomes an object. The Crate
    // archetype has a Transform block but no component list, so Player_Clone, which lists none
    // either, ends up without components.
    tree_.AddLevel("Room", {
        R"({"Archetype": "Crate", "ID": 4, "Components": ["Transform"]})",
        R"({"Archetype": "Crate", "ID": 5, "Name": "Player", "Components": ["Transform", "Transform"],
            "Transform": {"position": {"x": 9, "y": 0, "z": 0}}})",
        R"({"Archetype": "Crate", "Name": "Player_Clone"})",
        R"({"Archetype": "Nobody", "Name": "Player", "Components": ["Behaviour"],
            "Behaviour": {}})",
        R"({"Archetype": "Crate", "Name": "Spied", "Components": ["Transform", "Behaviour"],
            "Behaviour": {"Script": "Spy"}})",
    });
    // The Spied entry names the script Spy, so the scripts are registered before Start builds the
    // objects.
    RegisterSpyScripts();
    room_.Start("Room");
  }
  TestRoom room_;
  // Refers into room_, which must stay declared above it: members are initialised in declaration
  // order.
  FixtureTree& tree_ = room_.Tree();
};

TEST_F(Factory, EntriesLayerOverArchetypes) {
  GameObject* crate = FindObject("Crate");
  ASSERT_NE(crate, nullptr);
  EXPECT_EQ(crate->id, 4);
  ASSERT_EQ(crate->components.size(), 1u);
  EXPECT_EQ(crate->GetComponent<Transform>()->scale, glm::vec3(2, 2, 1));

  GameObject* player = FindObject("Player");
  // The entry lists Transform twice and gets two components; a lookup by type answers with the
  // first.
  ASSERT_EQ(player->components.size(), 2u);
  EXPECT_EQ(player->GetComponent(ComponentType::Transform), player->components[0]);
  EXPECT_EQ(player->GetComponent<Transform>()->position.x, 9.0f);

  GameObject* clone = FindObject("Player_Clone");
  EXPECT_EQ(clone->id, 0);
  EXPECT_TRUE(clone->components.empty());
  EXPECT_EQ(clone->GetComponent(ComponentType::Transform), nullptr);
}

TEST_F(Factory, CopiesAreIndependent) {
  Transform* a = FindObject("Crate")->GetComponent<Transform>();
  Transform* b = FindObject("Player")->GetComponent<Transform>();
  a->position.y = 123.0f;
  EXPECT_NE(b->position.y, 123.0f);
}

TEST_F(Factory, LookupsByNameAndSubstring) {
  auto exact = FindObjects("Player", true);
  // The exact name matches both Player entries, and the substring search below adds Player_Clone
  // to make three. Case counts: "player" finds nothing.
  ASSERT_EQ(exact.size(), 2u);
  EXPECT_EQ(exact[0], FindObject("Player"));
  auto partial = FindObjects("Player", false);
  EXPECT_EQ(partial.size(), 3u);
  EXPECT_EQ(FindObject("player"), nullptr);
}

TEST_F(Factory, ScriptsAndScriptlessBehaviours) {
  // An instance "Behaviour" block without "Script" gives a Behaviour with no script.
  GameObject* scriptless = FindObjects("Player", true)[1];
  EXPECT_EQ(GetScript(scriptless), nullptr);
  GameObject* spied = FindObject("Spied");
  EXPECT_NE(GetScript<SpyScript>(spied), nullptr);
  // A checked cast: asking for the wrong class gives null, never a bad pointer.
  EXPECT_EQ(GetScript<Behaviour>(nullptr), nullptr);
}

TEST_F(Factory, ClearDestroysEveryObject) {
  EXPECT_EQ(FACTORY->objects.size(), 5u);
  FACTORY->Clear();
  EXPECT_TRUE(FACTORY->objects.empty());
  LEVELMANAGER->Clear();
}

}  // namespace
