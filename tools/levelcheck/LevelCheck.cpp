// The level check: a headless engine with no window, no level manager and no clock,
// just the systems that components register with while a level loads.
#include "tools/levelcheck/LevelCheck.h"

#include <json/value.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <fcntl.h>
#include <filesystem>
#include <memory>
#include <set>

#include "graphics/Graphics.h"
#include "graphics/NullDevice.h"
#include "logic/LogicSystem.h"
#include "logic/MonoBehaviour.h"
#include "logic/ScriptRegistry.h"
#include "objects/Component.h"
#include "objects/GameObject.h"
#include "objects/GameObjectFactory.h"
#include "objects/JsonRead.h"
#include "objects/Level.h"
#include "physics/Physics.h"
#include "sound/SoundSystem.h"

namespace levelcheck {

namespace {

namespace fs = std::filesystem;

// The names the generated manifests list.
struct Manifests {
  std::set<std::string> textures, animations, fonts, sounds;
};

Manifests ReadManifests(const std::string& prefix) {
  Manifests m;
  const Json::Value list =
      JsonRead::ParseFileOrFail(prefix + "TextureAnim.json", "!file.fail()", "LevelCheck");
  for (const Json::Value& t : JsonRead::Array(list, "textures")) m.textures.insert(JsonRead::String(t, "name"));
  for (const Json::Value& a : JsonRead::Array(list, "animations"))
    m.animations.insert(JsonRead::String(a, "name"));
  for (const Json::Value& f : JsonRead::Array(list, "fonts")) m.fonts.insert(JsonRead::String(f, "name"));
  const Json::Value sounds =
      JsonRead::ParseFileOrFail(prefix + "SoundList.json", "!file.fail()", "LevelCheck");
  if (sounds.isArray())
    for (const Json::Value& s : sounds) m.sounds.insert(s.isString() ? s.asString() : "");
  return m;
}

// A script for names the table lacks: it lets the level load so that the name is
// reported instead of stopping the check.
class UnknownScript : public Script<UnknownScript> {
 public:
  void Update() override {}
  void Start() override {}
};

// Standard output goes to /dev/null while it lives: the engine's start-up and load
// messages are not the check's output.
class QuietOutput {
 public:
  QuietOutput() {
    std::fflush(stdout);
    saved_ = dup(STDOUT_FILENO);
    const int null = open("/dev/null", O_WRONLY);
    if (null >= 0) {
      dup2(null, STDOUT_FILENO);
      close(null);
    }
  }
  ~QuietOutput() {
    std::fflush(stdout);
    if (saved_ >= 0) {
      dup2(saved_, STDOUT_FILENO);
      close(saved_);
    }
  }
  QuietOutput(const QuietOutput&) = delete;
  QuietOutput& operator=(const QuietOutput&) = delete;

 private:
  int saved_ = -1;
};

// The engine of the check: the systems a level's components register with, started in
// the game's order, and torn down with the script registry and the archetypes.
class CheckEngine {
 public:
  CheckEngine(const std::string& prefix, const GameTables& tables) {
    ScriptRegistry::Install(tables.scripts);
    ScriptRegistry::SetStandIn([] { return new UnknownScript(); });
    auto* engine = new Engine();
    engine->systems.push_back(new Graphics(std::make_unique<NullDevice>(), false, prefix));
    engine->systems.push_back(new Physics());
    engine->systems.push_back(new SoundSystem(prefix, "level check"));
    engine->systems.push_back(new GameObjectFactory(tables.components));
    engine->systems.push_back(new LogicSystem());
    for (System* system : engine->systems) system->Initialize();
  }
  ~CheckEngine() {
    ENGINE->Shutdown();
    delete ENGINE;
    ScriptRegistry::Destroy();
    delete ARCHETYPES;
    ARCHETYPES = nullptr;
  }
  CheckEngine(const CheckEngine&) = delete;
  CheckEngine& operator=(const CheckEngine&) = delete;

  // Every object of a level gone again, as a reset leaves the systems.
  static void Forget() {
    for (System* system : ENGINE->systems) system->Clear();
  }
};

const char* ListFor(const std::string& what) {
  if (what == "sound") return "SoundList.json";
  if (what == "script") return "the script registry";
  if (what == "archetype") return "Archetypes/";
  return "TextureAnim.json";
}

bool Exists(const Manifests& m, const NameUse& use) {
  const std::string kind = use.kind;
  if (kind == "texture") return m.textures.count(use.name) > 0;
  if (kind == "animation") return m.animations.count(use.name) > 0;
  if (kind == "font") return m.fonts.count(use.name) > 0;
  if (kind == "sound") return m.sounds.count(use.name) > 0;
  if (kind == "script") return ScriptRegistry::Find(use.name) != nullptr;
  return false;
}

std::vector<std::string> LevelNames(const std::string& prefix) {
  std::vector<std::string> names;
  const fs::path dir = fs::path(prefix) / "Levels";
  if (!fs::exists(dir)) return names;
  for (const fs::directory_entry& e : fs::directory_iterator(dir))
    if (e.path().extension() == ".json" && e.path().filename() != "LevelList.json")
      names.push_back(e.path().stem().string());
  std::sort(names.begin(), names.end());
  return names;
}

}  // namespace

std::string Problem::Text() const {
  if (level == kScripts)
    return object + ": the script plays sound \"" + name + "\", which is not in " + ListFor(what);
  return "level " + level + ", object \"" + object + "\": " + what + " \"" + name +
         "\" is not in " + ListFor(what);
}

std::vector<Problem> CheckLevels(const std::string& dataDir, const GameTables& tables) {
  const std::string prefix = dataDir.empty() || dataDir.back() == '/' ? dataDir : dataDir + "/";
  std::vector<Problem> problems;
  QuietOutput quiet;
  const Manifests manifests = ReadManifests(prefix);
  CheckEngine engine(prefix, tables);
  for (const std::string& name : LevelNames(prefix)) {
    Level level(prefix, name);
    level.Load();
    // The level's entries and its objects are in the same order.
    const Json::Value file = JsonRead::ParseFileOrFail(level.FilePath(),
                                                       "!file2.fail()", "LevelCheck");
    const Json::Value& entries = JsonRead::Array(file, "GameObjects");
    for (size_t i = 0; i < level.objects.size(); ++i) {
      const GameObject& object = *level.objects[i];
      std::set<std::pair<std::string, std::string>> reported;
      auto report = [&](const std::string& what, const std::string& missing) {
        if (reported.insert({what, missing}).second)
          problems.push_back({name, object.name, what, missing});
      };
      const std::string archetype =
          JsonRead::String(entries[static_cast<Json::ArrayIndex>(i)], "Archetype");
      if ((*ARCHETYPES)[archetype].isNull()) report("archetype", archetype);
      NameUses uses;
      for (const Component* component : object.components) component->Uses(uses);
      for (const NameUse& use : uses)
        if (!Exists(manifests, use)) report(use.kind, use.name);
    }
    level.Unload();
    CheckEngine::Forget();
  }
  // Every registered script, placed in a level or not, with the sounds it says it plays.
  for (const std::string& script : ScriptRegistry::Names()) {
    NameUses uses;
    ScriptRegistry::Find(script)->Uses(uses);
    std::set<std::string> reported;
    for (const NameUse& use : uses)
      if (!Exists(manifests, use) && reported.insert(use.name).second)
        problems.push_back({kScripts, script, use.kind, use.name});
  }
  return problems;
}

}  // namespace levelcheck
