// The registry of game scripts by registered name: one default-built prototype per
// script class, cloned by every Behaviour that names it. The game installs its one
// table (scripts/ScriptTable.cpp) at start-up; a test installs the rows it needs. The
// registry is destroyed at shutdown.
#pragma once
#include <functional>
#include <map>
#include <string>
#include <vector>

class MonoBehaviour;

struct ScriptRow {
  std::string name;
  std::function<MonoBehaviour*()> make;
};

class ScriptRegistry {
 public:
  // Registers every row whose name is not registered yet, in row order (the first row
  // of a name wins).
  static void Install(const std::vector<ScriptRow>& rows);
  // The prototype registered under name, or null.
  static const MonoBehaviour* Find(const std::string& name);
  // A prototype for names no row registered. The level check installs one so that a
  // level naming an unknown script loads and is reported; without one (the game, the
  // tests) such a name is a fatal check. It is neither registered nor listed.
  static void SetStandIn(std::function<MonoBehaviour*()> make);
  static const MonoBehaviour* StandIn();
  static bool IsRegistered(const std::string& name) { return Find(name) != nullptr; }
  // Registered names, in table order.
  static std::vector<std::string> Names();
  // Destroys every prototype and the registry (engine shutdown).
  static void Destroy();

  std::map<std::string, MonoBehaviour*> prototypes;  // owned
  MonoBehaviour* standIn = nullptr;                  // owned; may be null
  std::vector<std::string> order;

 private:
  static ScriptRegistry& Get();
};

extern ScriptRegistry* SCRIPT_REGISTRY;

// For data checks: is name a registered script?
inline bool IsRegisteredScript(const std::string& name) { return ScriptRegistry::IsRegistered(name); }
