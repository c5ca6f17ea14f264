// Fixture rooms for the narrative tests: the data of tests/fixtures/narrative (a hero, a
// camera, areas, walkers, the clue marker, and the classroom of the replay) with the
// game's own text box archetypes, in a temporary tree; other levels are written per test
// from the standard set plus their own objects. The in-process game is stepped one logic step at a time, as a frame of exactly
// 1/60 s would, with the X key pressed and released between steps.
#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/InputSys.h"
#include "engine/Message.h"
#include "logic/BaseEvent.h"
#include "logic/Behaviour.h"
#include "logic/LogicSystem.h"
#include "logic/ScriptRegistry.h"
#include "objects/GameObject.h"
#include "objects/Level_Manager.h"
#include "objects/Transform.h"
#include "physics/Physics.h"
#include "physics/RigidBody.h"
#include "platform/Keys.h"
#include "scripts/narrative/TextManager.h"
#include "scripts/player/PlayerBehaviour.h"
#include "tests/support/FixtureTree.h"
#include "tests/support/TestGame.h"

namespace narrative {

constexpr uint16_t kX = keys::kKeyX;

// A test-only event: counts its runs and shows nothing. Like every event run from an
// interaction, it hands control back itself when it opens no box.
class CountingEvent : public Script<CountingEvent, BaseEvent> {
 public:
  void Start() override {}
  void Update() override {}
  void RunEvent() override {
    ++runs;
    if (auto* hero = GetScript<PlayerBehaviour>(FindObject("Player"))) hero->SetControllable(true);
  }
  void Dump(Json::Value& fields) const override { fields["runs"] = runs; }
  int runs = 0;
};

inline void RegisterTestScripts() {
  if (!ScriptRegistry::IsRegistered("TestEvent"))
    ScriptRegistry::Install({{"TestEvent", [] { return new CountingEvent(); }}});
}

// One level object entry, as level files write it.
inline std::string Entry(const std::string& archetype, const std::string& name,
                         const std::string& components, const std::string& extra = "") {
  std::string e = "{\"Archetype\": \"" + archetype + "\", \"Name\": \"" + name +
                  "\", \"Components\": [" + components + "]";
  if (!extra.empty()) e += ", " + extra;
  return e + "}";
}

inline std::string At(float x, float y) {
  // File y grows downward.
  return "\"Transform\": {\"position\": {\"x\": " + std::to_string(x) + ", \"y\": " +
         std::to_string(-y) + ", \"z\": 1}}";
}

// The text box, its prompt and portrait, the hero at (x, y), a camera and the two managers.
inline std::vector<std::string> StandardSet(float heroX = 0.0f, float heroY = 0.0f) {
  return {
      Entry("Camera", "Camera", "\"Transform\", \"Behaviour\""),
      Entry("Text Manager", "Text Manager",
            "\"Transform\", \"SpriteRenderer\", \"TextRenderer\", \"Behaviour\"", "\"UI\": true"),
      Entry("X", "X", "\"Transform\", \"SpriteRenderer\"", "\"UI\": true"),
      Entry("Text_Sprite", "Text_Sprite", "\"Transform\", \"SpriteRenderer\"", "\"UI\": true"),
      Entry("Player", "Player",
            "\"Transform\", \"SpriteRenderer\", \"RigidBody\", \"BoxCollider\", "
            "\"SoundComponent\", \"Behaviour\"",
            At(heroX, heroY)),
      Entry("Manager", "Event Manager", "\"Transform\", \"Behaviour\"",
            "\"Behaviour\": {\"Script\": \"EventManager\"}"),
      Entry("Manager", "Dialogue Manager", "\"Transform\", \"Behaviour\"",
            "\"Behaviour\": {\"Script\": \"Dialogue_Manager\"}"),
  };
}

// An "Area" (an EventTrigger box of 120 x 120) named name at (x, y).
inline std::string Area(const std::string& name, float x, float y, const std::string& extra = "",
                        bool withText = false) {
  std::string components = "\"Transform\", \"BoxCollider\", \"Behaviour\"";
  if (withText) components += ", \"TextData\"";
  std::string more = At(x, y);
  if (!extra.empty()) more += ", " + extra;
  return Entry("Area", name, components, more);
}

inline std::vector<std::string> With(std::vector<std::string> a, const std::vector<std::string>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

class NarrativeRoom {
 public:
  NarrativeRoom() {
    namespace fs = std::filesystem;
    const fs::path source = fs::path(OSTRELS_SOURCE_DIR) / "tests/fixtures/narrative/data";
    fs::copy(source, tree_.Path("data"),
             fs::copy_options::recursive | fs::copy_options::overwrite_existing);
    // The game's own text box, prompt and portrait.
    for (const char* file : {"TextManager.json", "XPrompt.json", "TextSprite.json"}) {
      fs::copy_file(fs::path(OSTRELS_SOURCE_DIR) / "data/Archetypes" / file,
                    tree_.Path(std::string("data/Archetypes/") + file),
                    fs::copy_options::overwrite_existing);
    }
    FixtureTree::Tone blip{0.3, 660.0, 8000, 1, 0, 0.3};
    for (const char* name : {"Footsteps.wav", "ClueFound1.wav", "Somnel BGM 1.wav",
                             "Hospital BGM.wav", "Home BGM BEST.wav", "School Ambience.wav"})
      tree_.AddSound(name, blip);
  }

  FixtureTree& Tree() { return tree_; }
  std::string Root() const { return tree_.Root(); }
  void AddLevel(const std::string& name, const std::vector<std::string>& entries) {
    tree_.AddLevel(name, entries);
  }

  // Starts the game in process at level.
  void Start(const std::string& level) {
    RegisterTestScripts();
    game_ = std::make_unique<TestGame>(tree_, level);
  }
  void Stop() { game_.reset(); }
  TestGame& Game() { return *game_; }

  // One frame of exactly one physics and one logic step: last frame's key releases are
  // cleared first, as InputSys does at the top of every frame; a requested level change
  // is carried out at its end.
  void Step(int n = 1) {
    for (int i = 0; i < n; ++i) {
      ++ENGINE->frame;
      INPUTSYS->Update(kFixedStep);
      PHYSICS->Update(kFixedStep);
      LOGIC->Update(kFixedStep);
      if (LEVELMANAGER->levelRequested) {
        PHYSICS->ClearContacts();
        LEVELMANAGER->SwitchLevel();
      }
    }
  }
  void Key(uint16_t key, bool down) {
    InputMessage message(down, key);
    INPUTSYS->SendMessage(&message);
  }
  // X goes down before a step (in which the scripts that poll it arm the press) and comes
  // up before the next one, in which they see the release.
  void PressX() {
    Key(kX, true);
    Step();
    Key(kX, false);
  }

  // One step in which the release of X is visible (and nothing before or after it): the
  // box sees it only if it polls X in that step.
  void StepWithRelease() {
    ++ENGINE->frame;
    INPUTSYS->Update(kFixedStep);
    INPUTSYS->keyDown[kX] = false;
    INPUTSYS->keyLatched[kX] = true;
    PHYSICS->Update(kFixedStep);
    LOGIC->Update(kFixedStep);
    INPUTSYS->keyLatched[kX] = false;
  }
  // Steps until the box has typed its whole line.
  void FinishTyping() {
    for (int guard = 0; guard < 400 && !Text()->pendingText.empty(); ++guard) Step();
    Step(2);
  }

  static GameObject* Object(const std::string& name) { return FindObject(name); }
  template <class T>
  static T* ScriptOf(const std::string& name) {
    return GetScript<T>(FindObject(name));
  }
  static TextManager* Text() { return ScriptOf<TextManager>("Text Manager"); }
  static PlayerBehaviour* Hero() { return ScriptOf<PlayerBehaviour>("Player"); }
  static void Place(const std::string& name, float x, float y) {
    GameObject* object = FindObject(name);
    Transform* t = object->GetComponent<Transform>();
    t->position.x = x;
    t->position.y = y;
    if (auto* body = object->FindComponent<RigidBody>()) body->position = {x, y};
  }

 private:
  FixtureTree tree_;
  std::unique_ptr<TestGame> game_;
};

}  // namespace narrative
