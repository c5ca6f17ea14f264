// The player fixture (tests/fixtures/player: two rooms joined by exits, walls, a fade, the
// clone's countdown and warning, a camera over a larger "BG", a table for depth, and an
// empty pause level) copied into a temporary tree with short generated sounds, plus
// helpers to run the game on it and read its state dump. Header-only, so that the window
// tests can use it as well.
#pragma once
#include <gtest/gtest.h>
#include <json/reader.h>
#include <json/value.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "tests/support/FixtureTree.h"
#include "tests/support/GameProcess.h"

class PlayerRoom {
 public:
  static constexpr const char* kRoom = "Library_1_Somnel";
  static constexpr const char* kHall = "Library_1";

  PlayerRoom() {
    namespace fs = std::filesystem;
    const fs::path source = fs::path(OSTRELS_SOURCE_DIR) / "tests/fixtures/player/data";
    fs::copy(source, tree_.Path("data"),
             fs::copy_options::recursive | fs::copy_options::overwrite_existing);
    levels_ = {kRoom, kHall, "PauseMenu"};
    // Lengths that matter: the footsteps and the ticking outlast any walk of the tests;
    // the rest are short. The clone's ticking is at the asset pipeline's rate.
    FixtureTree::Tone long_steps{25.0, 300.0, 8000, 1, 0, 0.3};
    FixtureTree::Tone ticking{18.0, 880.0, 22050, 1, 0, 0.3};
    FixtureTree::Tone blip{0.6, 660.0, 8000, 1, 0, 0.3};
    FixtureTree::Tone music{4.0, 220.0, 8000, 1, 0, 0.2};
    tree_.AddSound("Footsteps.wav", long_steps);
    tree_.AddSound("SomnelFootsteps.wav", long_steps);
    tree_.AddSound("clonetimer2.wav", ticking);
    for (const char* name : {"CloneSound1.wav", "DoorOpen.wav", "awake chime.wav"})
      tree_.AddSound(name, blip);
    for (const char* name : {"Somnel BGM 1.wav", "Library1.wav", "School Ambience.wav",
                             "FinalSomnel.wav", "Home BGM BEST.wav", "Happy ending.wav"})
      tree_.AddSound(name, music);
  }

  const FixtureTree& Tree() const { return tree_; }
  std::string Root() const { return tree_.Root(); }

  // A replay of the fixture directory.
  static std::string Replay(const std::string& name) {
    return std::string(OSTRELS_SOURCE_DIR) + "/tests/fixtures/player/" + name;
  }
  // Writes a replay into the tree and returns its path.
  std::string WriteReplay(const std::string& name, const std::string& text) const {
    tree_.Write(name, text);
    return tree_.Path(name);
  }

  // Adds (or replaces) a level file and names it in the level list.
  void AddLevel(const std::string& name, const std::string& json) {
    tree_.Write("data/Levels/" + name + ".json", json);
    bool known = false;
    for (const std::string& level : levels_) known = known || level == name;
    if (!known) levels_.push_back(name);
    std::string list = "{ \"List\": [";
    for (size_t i = 0; i < levels_.size(); ++i)
      list += std::string(i ? ", " : "") + "{ \"Name\": \"" + levels_[i] + "\" }";
    tree_.Write("data/Levels/LevelList.json", list + "] }\n");
  }

  struct Run {
    GameResult result;
    std::string dumpText;
    Json::Value dump;
  };
  // The game on the fixture for frames frames with a replay, its dump read back.
  Run Play(const std::string& replay, int frames, bool headless = true,
           const std::string& start = kRoom, const std::vector<std::string>& env = {}) const {
    Run run;
    const std::string dumpPath = tree_.Path("dump.json");
    std::filesystem::remove(dumpPath);
    std::vector<std::string> args = {"--root", tree_.Root(), "--start-level", start,
                                     "--frames", std::to_string(frames), "--trace",
                                     "--dump", dumpPath};
    if (!replay.empty()) args.insert(args.end(), {"--replay", replay});
    if (headless) args.push_back("--headless");
    else args.insert(args.end(), {"--frame-ms", "16"});
    run.result = GameProcess::Run(args, "", env);
    std::ifstream in(dumpPath);
    std::stringstream text;
    text << in.rdbuf();
    run.dumpText = text.str();
    Json::CharReaderBuilder builder;
    std::unique_ptr<Json::CharReader> reader(builder.newCharReader());
    std::string error;
    reader->parse(run.dumpText.data(), run.dumpText.data() + run.dumpText.size(), &run.dump,
                  &error);
    return run;
  }

 private:
  FixtureTree tree_;
  std::vector<std::string> levels_;
};

// Reading a state dump.
namespace dump {

inline const Json::Value& Object(const Json::Value& d, const std::string& name) {
  static const Json::Value none;
  for (const Json::Value& o : d["objects"])
    if (o["name"].asString() == name) return o;
  return none;
}

inline int Count(const Json::Value& d, const std::string& name) {
  int n = 0;
  for (const Json::Value& o : d["objects"]) n += o["name"].asString() == name;
  return n;
}

// The first component of type on the named object (null value when absent).
inline const Json::Value& Part(const Json::Value& d, const std::string& name,
                               const std::string& type) {
  static const Json::Value none;
  for (const Json::Value& c : Object(d, name)["components"])
    if (c["type"].asString() == type) return c;
  return none;
}

// The script fields of the named object.
inline const Json::Value& Fields(const Json::Value& d, const std::string& name) {
  return Part(d, name, "Behaviour")["fields"];
}

inline float X(const Json::Value& d, const std::string& name) {
  return Part(d, name, "Transform")["position"]["x"].asFloat();
}
inline float Y(const Json::Value& d, const std::string& name) {
  return Part(d, name, "Transform")["position"]["y"].asFloat();
}
inline float Z(const Json::Value& d, const std::string& name) {
  return Part(d, name, "Transform")["position"]["z"].asFloat();
}

}  // namespace dump
