// Level loading, archetypes, lookups, suspend and resume.
#include "objects/Level.h"

#include "engine/Diagnostic.h"
#include "engine/Message.h"
#include "engine/Trace.h"
#include "objects/Component.h"
#include "objects/GameObject.h"
#include "objects/GameObjectFactory.h"
#include "objects/JsonRead.h"
#include "platform/Directory.h"

// Builds a level's objects from its file and the shared archetype table, which the first load
// fills. Load gives each object entry to the factory with a copy of its archetype; the factory
// owns the result, and the level keeps plain pointers in two lists, one for name lookups and one
// for the walks at start, end and resume. A loaded level left behind keeps its objects, only
// inactive, until Unload forgets them. SuspendObjects and ResumeObjects must alternate, since a
// second suspend would save the cleared flags.
std::map<std::string, Json::Value>* ARCHETYPES = nullptr;

namespace {

// Reads every "*.json" of dir, in byte-wise name order; the first file declaring an
// archetype name wins.
void LoadArchetypes(const std::string& dir) {
  for (const std::string& file : Directory::ListJson(dir)) {
    const std::string path = dir + file;
    const Json::Value value = JsonRead::ParseFileOrFail(path, "!file.fail()", "Level_Object");
    JsonRead::Source source(path);
    if (!value.isObject()) {
      Diagnose("Level_Object", path, "the file holds no object (an archetype is {\"Archetype\": ...}); it is left out");
      continue;
    }
    const std::string archetypeName = JsonRead::String(value, "Archetype");
    // emplace leaves an existing entry alone, which is what makes the first file win.
    ARCHETYPES->emplace(archetypeName, value);
  }
}

}  // namespace

Level::Level(const std::string& directoryPrefix, const std::string& levelName)
    : archetypeDir(directoryPrefix + "Archetypes/"),
      levelsDir(directoryPrefix + "Levels/"),
      levelListPath(directoryPrefix + "Levels/LevelList.json"),
      name(levelName) {}

void Level::Load() {
  // Coming back to a loaded level must not build its objects a second time.
  if (loaded) return;
  if (!ARCHETYPES) ARCHETYPES = new std::map<std::string, Json::Value>();
  if (ARCHETYPES->empty()) LoadArchetypes(archetypeDir);

  const std::string path = FilePath();
  const Json::Value file = JsonRead::ParseFileOrFail(path, "!file2.fail()", "Level_Object");
  Trace("level-load", name);
  JsonRead::Source source(path);
  if (!file.isObject())
    Diagnose("Level_Object", path, "the file holds no object (a level is {\"GameObjects\": [...]}); the room is empty");
  int index = -1;
  for (const Json::Value& entry : JsonRead::Array(file, "GameObjects")) {
    // Counted before the skip below, so the number in a message is the zero-based position in the
    // file: in [object, 5, object] the 5 is entry 1.
    ++index;
    if (!entry.isObject()) {
      Diagnose("Level_Object", path, "\"GameObjects\" entry %d is not an object; it is left out", index);
      continue;
    }
    // A fatal check while the entry is made names it: the object has no name of its own yet.
    JsonRead::Entry named("entry " + std::to_string(index) + " \"Name\" \"" +
                          Printable(JsonRead::String(entry, "Name")) + "\"");
    // An unknown archetype becomes an empty one: every fallback reads as 0, false, "".
    const std::string archetypeName = JsonRead::String(entry, "Archetype");
    Json::Value archetype = (*ARCHETYPES)[archetypeName];
    GameObject* object = FACTORY->Create(archetype, entry);
    objects.push_back(object);
    sceneObjects.push_back(object);
    // Create named the object after its archetype; the entry's own name replaces that, so two
    // objects of one archetype can be told apart.
    if (JsonRead::Has(entry, "Name")) object->name = JsonRead::String(entry, "Name");
  }
  if (JsonRead::Has(file, "BG")) {
    const Json::Value& color = JsonRead::Object(file, "BG");
    bg = {JsonRead::Float(color, "R"), JsonRead::Float(color, "G"), JsonRead::Float(color, "B"),
          JsonRead::Float(color, "A")};
    ClearColorMsg clear(bg);
    Broadcast(&clear);
  }
  loaded = true;
}

GameObject* Level::FindObject(const std::string& objectName) const {
  for (GameObject* object : objects)
    if (object->name == objectName) return object;
  return nullptr;
}

std::vector<GameObject*> Level::FindObjects(const std::string& objectName, bool exact) const {
  std::vector<GameObject*> found;
  for (GameObject* object : objects) {
    // Asked for "Lamp", the exact search skips "Lamp2" and the other one returns it; an empty name
    // is contained in every name.
    if (exact ? object->name == objectName : object->name.find(objectName) != std::string::npos)
      found.push_back(object);
  }
  return found;
}

void Level::RegisterPhysics() {
  LevelObjectsMsg objects(sceneObjects);
  Broadcast(&objects);
}

void Level::SuspendObjects() {
  for (GameObject* object : sceneObjects) {
    for (Component* component : object->components) {
      component->savedActive = component->active;
      component->active = false;
    }
  }
}

void Level::ResumeObjects() {
  for (GameObject* object : sceneObjects)
    for (Component* component : object->components) component->active = component->savedActive;
}

void Level::Unload() {
  // Only the pointers go and nothing is dereferenced, so it does not matter whether the factory
  // has already deleted the objects.
  objects.clear();
  sceneObjects.clear();
  loaded = false;
}
