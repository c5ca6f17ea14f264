// The player fixture (tests/fixtures/player: two rooms joined by exits, walls, a fade, the
// clone's countdown and warning, a camera over a larger "BG", a table for depth, and an
// empty pause level) copied into a temporary tree with short generated sounds, and runs
// of the game binary on it with its state dump read back. In process, the tree goes into
// the room harness (tests/player/InRoom.h). Header-only, so that the window tests can use
// it as well.
#pragma once
#include <json/value.h>

#include <filesystem>
#include <string>
#include <vector>

#include "tests/support/Dump.h"
#include "tests/support/FixtureTree.h"
#include "tests/support/ReplayRun.h"

class PlayerRoom : public FixtureTree {
 public:
  static constexpr const char* kRoom = "Library_1_Somnel";
  static constexpr const char* kHall = "Library_1";

  PlayerRoom() {
    namespace fs = std::filesystem;
    const fs::path source = fs::path(OSTRELS_SOURCE_DIR) / "tests/fixtures/player/data";
    fs::copy(source, Path("data"), fs::copy_options::recursive | fs::copy_options::overwrite_existing);
    ListLevels({kRoom, kHall, "PauseMenu"});
    // Lengths that matter: the footsteps and the ticking outlast any walk of the tests;
    // the rest are short. The clone's ticking is at the asset pipeline's rate.
    FixtureTree::Tone long_steps{25.0, 300.0, 8000, 1, 0, 0.3};
    FixtureTree::Tone ticking{18.0, 880.0, 22050, 1, 0, 0.3};
    FixtureTree::Tone blip{0.6, 660.0, 8000, 1, 0, 0.3};
    FixtureTree::Tone music{4.0, 220.0, 8000, 1, 0, 0.2};
    AddSound("Footsteps.wav", long_steps);
    AddSound("SomnelFootsteps.wav", long_steps);
    AddSound("clonetimer2.wav", ticking);
    for (const char* name : {"CloneSound1.wav", "DoorOpen.wav", "awake chime.wav"})
      AddSound(name, blip);
    for (const char* name : {"Somnel BGM 1.wav", "Library1.wav", "School Ambience.wav",
                             "FinalSomnel.wav", "Home BGM BEST.wav", "Happy ending.wav"})
      AddSound(name, music);
  }

  const FixtureTree& Tree() const { return *this; }

  // A replay of the fixture directory.
  static std::string Replay(const std::string& name) {
    return std::string(OSTRELS_SOURCE_DIR) + "/tests/fixtures/player/" + name;
  }
  // Writes a replay into the tree and returns its path.
  std::string WriteReplay(const std::string& name, const std::string& text) const {
    Write(name, text);
    return Path(name);
  }

  // Adds (or replaces) a level file and names it in the level list.
  void AddLevel(const std::string& name, const std::string& json) { AddLevelFile(name, json); }

  using Run = ReplayRun;
  // The game on the fixture for frames frames with a replay (in a window on the same
  // virtual clock unless headless), its dump read back.
  Run Play(const std::string& replay, int frames, bool headless = true,
           const std::string& start = kRoom, const std::vector<std::string>& env = {}) const {
    return PlayReplay({.root = Root(), .replay = replay, .frames = frames, .start = start,
                       .headless = headless, .frameMs = headless ? -1 : 16, .env = env});
  }
};
