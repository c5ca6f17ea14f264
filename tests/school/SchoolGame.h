// The game's own school levels in process (TestRoom over a copy of the game's data), and
// the lookups the school tests share: the hero and the clone put on a spot, the text box,
// and a level file changed before the start.
#pragma once
#include <gtest/gtest.h>
#include <json/value.h>

#include <string>

#include "graphics/SpriteRenderer.h"
#include "objects/Transform.h"
#include "physics/BoxCollider.h"
#include "scripts/narrative/TextManager.h"
#include "scripts/player/PlayerBehaviour.h"
#include "tests/support/TestRoom.h"

namespace school {

class SchoolGame : public TestRoom {
 public:
  SchoolGame() : TestRoom(TestRoom::GameData()) {}

  static PlayerBehaviour* Hero() { return Script<PlayerBehaviour>("Player"); }
  static TextManager* Box() { return Script<TextManager>("Text Manager"); }
  static bool TextShowing() { return Box() && Box()->active; }
  static std::string CurrentText() { return Box() ? Box()->currentText : std::string(); }
  static SpriteRenderer* Sprite(const std::string& name) {
    GameObject* object = Object(name);
    return object ? object->FindComponent<SpriteRenderer>() : nullptr;
  }
  static glm::vec3 At(const std::string& name) {
    return Object(name)->GetComponent<Transform>()->position;
  }

  // Puts a character so that his feet box sits centred on the object's box (a switch).
  static void StandOn(const std::string& who, const std::string& spot) {
    GameObject* character = Object(who);
    const ::Box& feet = character->GetComponent<BoxCollider>()->box;
    const glm::vec3& body = character->GetComponent<Transform>()->position;
    const glm::vec2 lift = feet.center - glm::vec2(body.x, body.y);
    const ::Box& target = Object(spot)->GetComponent<BoxCollider>()->box;
    Place(character, target.center.x - lift.x, target.center.y - lift.y);
  }
  static void MoveTo(const std::string& who, float x, float y) { Place(who, x, y); }

  // Space: the clone appears on the hero and takes the controls.
  void SpawnClone() {
    Tap(keys::kSpace, 3, 2);
    ASSERT_TRUE(Hero()->cloneActive);
  }
  // Closes every box that is open, as a reader tapping X.
  void ReadAll(int limit = 40) {
    for (int i = 0; i < limit && TextShowing(); ++i) Tap(keys::kKeyX, 3, 6);
  }
  // Runs steps until pred holds or limit steps have run; true when it held.
  template <class Pred>
  bool StepUntil(Pred pred, int limit) {
    for (int i = 0; i < limit; ++i) {
      if (pred()) return true;
      Steps(1);
    }
    return pred();
  }

  // Changes a level file of this tree before the game starts.
  template <class Edit>
  void EditLevel(const std::string& level, Edit edit) {
    Json::Value file = Tree().Level(level);
    edit(file["GameObjects"]);
    Tree().WriteLevel(level, file);
  }
  static void RemoveObject(Json::Value& objects, const std::string& name) {
    Json::Value kept(Json::arrayValue);
    for (const Json::Value& entry : objects)
      if (entry["Name"].asString() != name) kept.append(entry);
    objects = kept;
  }
};

}  // namespace school
