// The system that knows every level by name, which one is current and which came
// before. Scripts request a change; EndFrame carries it out at the end of the frame, and
// the reset after it. It reaches the systems above it only by broadcast messages.
// Leaving a level suspends its objects; only a reset rebuilds levels from their files.
#pragma once
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/System.h"
#include "objects/Level.h"

// Raised by SetCurrentLevel for a name the level list does not hold.
class LevelNotFound : public std::runtime_error {
 public:
  LevelNotFound(const std::string& levelName, const std::string& listPath)
      : std::runtime_error("Unable to find level"), name(levelName), list(listPath) {}
  std::string name;
  std::string list;  // the level list that lacks it
};

class Level_Manager : public System {
 public:
  // Reads prefix + "Levels/LevelList.json" and creates every listed level, unloaded.
  explicit Level_Manager(const std::string& directoryPrefix);
  ~Level_Manager() override;

  void Update(float dt) override;
  // Loads and starts the current level (start-up and after every reset).
  void Initialize() override;
  // Reset: every level unloaded, no previous level.
  void Clear() override;
  // The requested switch (a request for an unlisted level is dropped, the room's
  // contacts kept), then the pending reset: every system cleared, the current level
  // loaded and started again, its scripts started.
  void EndFrame() override;
  // Takes a LevelRequestMsg as a request.
  void SendMessage(Message* message) override;

  // Makes name current without ending, loading or starting anything.
  void SetCurrentLevel(const std::string& levelName);
  // Asks for a switch at the end of this frame; the last request in a frame wins.
  void RequestLevel(const std::string& levelName);
  void SwitchLevel();
  void StartLevel();
  void EndLevel();
  void Reset();

  // The previous level's name, or "" when there is none (after a reset, at start-up).
  const std::string& PreviousLevelName() const;
  // An object of the previous level, or null when there is no previous level.
  GameObject* FindInPreviousLevel(const std::string& objectName) const;

  Level* currentLevel = nullptr;
  Level* previousLevel = nullptr;  // null after a reset: read it through the two above
  std::map<std::string, Level*> levels;  // owned
  std::string levelDir;
  bool levelRequested = false;
  std::string nextLevelName;
  // Called at every level start before its scripts hear it (on a switch their Start has
  // run; the game puts a continued chapter's records back there); null for none.
  void (*beforeLevelStart)(const std::string& levelName) = nullptr;
  // Called after every level start, once its scripts have heard it (the game keeps its
  // chapter saves there); null for none.
  void (*afterLevelStart)(const std::string& levelName) = nullptr;
  // The current level was built from its files for this start; false when a switch
  // resumed it as it was left.
  bool freshStart = false;

 private:
  // The logic system starts the scripts of objects loaded since the last time.
  static void StartScripts();
};

extern Level_Manager* LEVELMANAGER;

// Lookups in the current level, used by every script.
GameObject* FindObject(const std::string& name);
std::vector<GameObject*> FindObjects(const std::string& name, bool exact);
// A new empty object named name, put into the current level; the caller adds components.
GameObject* CreateObject(const std::string& name);
// The current level's name ("" before start-up chooses one).
const std::string& CurrentLevelName();
// The subject of a diagnostic about a level's own data, 'level "<name>"': every message
// about what a level holds or lacks names the level there and the object in its text.
std::string LevelSubject(const std::string& level = CurrentLevelName());
void RequestLevel(const std::string& name);
void SetCurrentLevel(const std::string& name);
