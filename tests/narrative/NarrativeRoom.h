// Fixture rooms for the narrative tests: the data of tests/fixtures/narrative (a hero, a
// camera, areas, walkers, the clue marker, and the classroom of the replay) with the
// game's own text box archetypes, in a temporary tree; other levels are written per test
// from the standard set plus their own objects. The game runs in the room harness, one
// real frame of exactly one 1/60 s step at a time, with X pressed through the platform.
#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "logic/BaseEvent.h"
#include "logic/Behaviour.h"
#include "objects/GameObject.h"
#include "objects/Level_Manager.h"
#include "objects/Transform.h"
#include "physics/RigidBody.h"
#include "platform/Keys.h"
#include "scripts/narrative/TextManager.h"
#include "scripts/player/PlayerBehaviour.h"
#include "tests/support/FixtureTree.h"
#include "tests/support/LevelEntry.h"
#include "tests/support/TestRoom.h"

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

// One level object entry, as level files write it (tests/support/LevelEntry.h).
inline std::string Entry(const std::string& archetype, const std::string& name,
                         const std::string& components, const std::string& extra = "") {
  return entry::Object(archetype, name, components, extra);
}
using entry::At;
using entry::With;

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

// The narrative fixture tree: tests/fixtures/narrative with the game's own text box,
// prompt and portrait archetypes and short generated sounds.
inline std::unique_ptr<FixtureTree> NarrativeTree() {
  namespace fs = std::filesystem;
  std::unique_ptr<FixtureTree> tree = TestRoom::Fixture("narrative");
  for (const char* file : {"TextManager.json", "XPrompt.json", "TextSprite.json"}) {
    fs::copy_file(fs::path(OSTRELS_SOURCE_DIR) / "data/Archetypes" / file,
                  tree->Path(std::string("data/Archetypes/") + file),
                  fs::copy_options::overwrite_existing);
  }
  FixtureTree::Tone blip{0.3, 660.0, 8000, 1, 0, 0.3};
  for (const char* name : {"Footsteps.wav", "ClueFound1.wav", "Somnel BGM 1.wav",
                           "Hospital BGM.wav", "Home BGM BEST.wav", "School Ambience.wav"})
    tree->AddSound(name, blip);
  return tree;
}

// The room harness on the narrative tree, with the lookups and the X presses these tests
// share. Steps are real frames of exactly one 1/60 s step.
class NarrativeRoom : public TestRoom {
 public:
  NarrativeRoom() : TestRoom(NarrativeTree()) {
    AddScript("TestEvent", [] { return new CountingEvent(); });
  }

  void AddLevel(const std::string& name, const std::vector<std::string>& entries) {
    Tree().AddLevel(name, entries);
  }
  void Step(int n = 1) { Steps(n); }

  // X goes down before a step (in which the scripts that poll it arm the press) and comes
  // up before the next one, in which they see the release.
  void PressX() {
    Down(keys::kKeyX);
    Steps(1);
    Up(keys::kKeyX);
  }
  // X held for one step, in which whoever polls it arms the press, and released: the
  // release is seen in the step after, the second of the two.
  void ReleaseX() {
    PressX();
    Steps(1);
  }
  // Steps until the box has typed its whole line.
  void FinishTyping() {
    for (int guard = 0; guard < 400 && !Text()->pendingText.empty(); ++guard) Step();
    Step(2);
  }

  template <class T>
  static T* ScriptOf(const std::string& name) {
    return Script<T>(name);
  }
  static TextManager* Text() { return ScriptOf<TextManager>("Text Manager"); }
  static PlayerBehaviour* Hero() { return ScriptOf<PlayerBehaviour>("Player"); }
};

}  // namespace narrative
