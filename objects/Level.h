// One room or screen of the game: where its file lives, whether its objects exist, and
// the name lookups scripts find each other with. Objects come from the level file's
// entries layered over the shared archetypes (read once, the first time any level loads).
#pragma once
#include <array>
#include <map>
#include <string>
#include <vector>

namespace Json {
class Value;  // the archetype table holds parsed files; its readers include <json/value.h>
}

class GameObject;

class Level {
 public:
  Level(const std::string& directoryPrefix, const std::string& levelName);
  virtual ~Level() = default;

  // Reads the level file and builds its objects, unless already loaded. A missing file
  // is a fatal data error.
  virtual void Load();
  virtual void Update(float dt) { (void)dt; }

  const std::string& GetName() const { return name; }
  // The level's file: the levels folder and the name.
  std::string FilePath() const { return levelsDir + name + ".json"; }
  // The first object named exactly name, or null.
  GameObject* FindObject(const std::string& objectName) const;
  // Every object whose name equals (exact) or contains objectName, in load order.
  std::vector<GameObject*> FindObjects(const std::string& objectName, bool exact) const;

  // Level start: hands the objects, in level order, to the systems that file their
  // parts (physics: each object's first box and first body).
  void RegisterPhysics();
  // Level end: every component's active flag saved, then cleared.
  void SuspendObjects();
  // Return to a loaded level: every component's active flag restored.
  void ResumeObjects();
  // Reset: forget the objects (the factory destroys them) and become unloaded.
  void Unload();

  std::vector<GameObject*> objects;       // not owned; load order
  std::vector<GameObject*> sceneObjects;  // the same, walked at start, end and resume
  std::string archetypeDir;
  std::string levelsDir;
  std::string levelListPath;
  std::string name;
  std::array<float, 4> bg{0.0f, 0.0f, 0.0f, 0.0f};  // R, G, B, A on 0..255
  bool loaded = false;
};

// Archetype name to its parsed file; filled once, kept until the program ends.
extern std::map<std::string, Json::Value>* ARCHETYPES;
