// Level list, switching and the order of notifications around a switch.
#include "objects/Level_Manager.h"

#include "engine/Diagnostic.h"
#include "engine/Engine.h"
#include "engine/Message.h"
#include "engine/System.h"
#include "engine/Trace.h"
#include "objects/GameObject.h"
#include "objects/GameObjectFactory.h"
#include "objects/JsonRead.h"

// Holds the listed levels and moves the game between them. A request is only noted when made and
// is carried out in EndFrame; a pending reset follows it, and so rebuilds the level just switched
// to. The first switch to a level loads it and starts its scripts, while a later one resumes the
// objects kept from before. The free functions at the end reach the manager and its current level
// through the global pointer.
Level_Manager* LEVELMANAGER = nullptr;

namespace {
// Returned by reference when there is no level, so it must outlive the call.
const std::string kNoName;
}

Level_Manager::Level_Manager(const std::string& directoryPrefix) : levelDir(directoryPrefix) {
  LEVELMANAGER = this;
  const std::string path = levelDir + "Levels/LevelList.json";
  const Json::Value list = JsonRead::ParseFileOrFail(path, "!file.fail()", "Level_Manager");
  JsonRead::Source source(path);
  if (!list.isObject())
    Diagnose("Level_Manager", path, "the file holds no object (a level list is {\"List\": [...]}); no level is listed");
  for (const Json::Value& element : JsonRead::Array(list, "List")) {
    const std::string levelName = JsonRead::String(element, "Name");
    if (!levels.count(levelName)) levels[levelName] = new Level(levelDir, levelName);
  }
}

Level_Manager::~Level_Manager() {
  for (auto& entry : levels) delete entry.second;
  if (LEVELMANAGER == this) LEVELMANAGER = nullptr;
}

void Level_Manager::Update(float dt) {
  if (currentLevel) currentLevel->Update(dt);
}

void Level_Manager::Initialize() {
  if (!currentLevel) return;
  currentLevel->Load();
  freshStart = true;
  StartLevel();
}

void Level_Manager::Clear() {
  for (auto& entry : levels) entry.second->Unload();
  // The current level stays chosen so that Initialize can rebuild it; the previous one has just
  // lost its objects, so lookups in it would find nothing.
  previousLevel = nullptr;
}

void Level_Manager::SendMessage(Message* message) {
  if (message->id == MessageId::LevelRequest)
    RequestLevel(static_cast<LevelRequestMsg*>(message)->level);
}

void Level_Manager::EndFrame() {
  if (levelRequested) {
    // A switch sends no exit messages: the old level's contacts are simply forgotten. A
    // request for a level the list lacks is dropped and the room carries on, contacts
    // and all: forgetting them would report every touch as new again on the next step,
    // and an exit being touched would request its missing level once more, every frame.
    if (levels.count(nextLevelName)) {
      LevelSwitchMsg switching;
      Broadcast(&switching);
    }
    SwitchLevel();
  }
  if (ENGINE->resetPending) Reset();
}

void Level_Manager::Reset() {
  Trace("reset", currentLevel ? currentLevel->GetName() : "");
  for (size_t i = 0; i < ENGINE->systems.size(); ++i) ENGINE->systems[i]->Clear();
  // Here the level start goes out before the scripts' start; a first load in SwitchLevel sends
  // them the other way round.
  Initialize();
  StartScripts();
  // Cleared last, so a reset asked for while this one runs is absorbed by it.
  ENGINE->resetPending = false;
}

void Level_Manager::StartScripts() {
  ScriptsStartMsg start;
  Broadcast(&start);
}

// Only chooses the level: nothing is loaded, suspended or announced here. An unknown name throws
// before either pointer changes.
void Level_Manager::SetCurrentLevel(const std::string& levelName) {
  auto found = levels.find(levelName);
  if (found == levels.end()) throw LevelNotFound(levelName, levelDir + "Levels/LevelList.json");
  previousLevel = currentLevel;
  currentLevel = found->second;
}

// The name is not checked until the switch, and a second request before then replaces the first.
void Level_Manager::RequestLevel(const std::string& levelName) {
  levelRequested = true;
  nextLevelName = levelName;
}

void Level_Manager::SwitchLevel() {
  auto found = levels.find(nextLevelName);
  if (found == levels.end()) {
    Diagnose("Level_Manager", "", "no level \"%s\" in the level list; the request is dropped",
             nextLevelName.c_str());
    Trace("request-dropped", nextLevelName);
  } else {
    const std::string oldName = currentLevel ? currentLevel->GetName() : "";
    if (currentLevel) {
      // Scripts hear the end while their objects are still active.
      EndLevel();
      currentLevel->SuspendObjects();
    }
    Trace("switch", oldName + " " + nextLevelName);
    // Set before the new level starts, so its scripts can already ask for the old level's name and
    // objects.
    previousLevel = currentLevel;
    currentLevel = found->second;
    // Read before Load, which sets loaded.
    freshStart = !currentLevel->loaded;
    if (currentLevel->loaded) {
      currentLevel->ResumeObjects();
    } else {
      currentLevel->Load();
      StartScripts();
    }
    StartLevel();
    // Load announces the colour only when it reads a file with a "BG" key; sending it here covers
    // a resumed level and one without the key, whose zeros replace the old level's colour.
    ClearColorMsg clear(currentLevel->bg);
    Broadcast(&clear);
  }
  // A request made while the switch ran is lost here, as intended.
  levelRequested = false;
  nextLevelName.clear();
}

// Needs a current level, which both callers have ensured. The objects are handed to physics before
// LevelStartMsg goes out.
void Level_Manager::StartLevel() {
  if (beforeLevelStart) beforeLevelStart(currentLevel->GetName());
  currentLevel->RegisterPhysics();
  Trace("level-start", currentLevel->GetName());
  LevelStartMsg message;
  Broadcast(&message);
  if (afterLevelStart) afterLevelStart(currentLevel->GetName());
}

void Level_Manager::EndLevel() {
  Trace("level-end", currentLevel->GetName());
  LevelEndMsg message;
  Broadcast(&message);
  LevelClosedMsg closed;
  Broadcast(&closed);
}

const std::string& Level_Manager::PreviousLevelName() const {
  return previousLevel ? previousLevel->GetName() : kNoName;
}

GameObject* Level_Manager::FindInPreviousLevel(const std::string& objectName) const {
  return previousLevel ? previousLevel->FindObject(objectName) : nullptr;
}

GameObject* FindObject(const std::string& name) {
  Level* level = LEVELMANAGER ? LEVELMANAGER->currentLevel : nullptr;
  return level ? level->FindObject(name) : nullptr;
}

std::vector<GameObject*> FindObjects(const std::string& name, bool exact) {
  Level* level = LEVELMANAGER ? LEVELMANAGER->currentLevel : nullptr;
  return level ? level->FindObjects(name, exact) : std::vector<GameObject*>{};
}

GameObject* CreateObject(const std::string& name) {
  GameObject* object = FACTORY->CreateEmpty();
  object->name = name;
  // Joining both lists lets the object be found by name and be suspended and resumed with the
  // level; with no current level only the factory holds it.
  if (Level* level = LEVELMANAGER ? LEVELMANAGER->currentLevel : nullptr) {
    level->objects.push_back(object);
    level->sceneObjects.push_back(object);
  }
  return object;
}

const std::string& CurrentLevelName() {
  return LEVELMANAGER && LEVELMANAGER->currentLevel ? LEVELMANAGER->currentLevel->GetName()
                                                    : kNoName;
}

std::string LevelSubject(const std::string& level) { return "level \"" + level + "\""; }

void RequestLevel(const std::string& name) { LEVELMANAGER->RequestLevel(name); }

void SetCurrentLevel(const std::string& name) { LEVELMANAGER->SetCurrentLevel(name); }
