// The registry of game scripts by registered name: one default-built prototype per
// script class, cloned by every Behaviour that names it. The rows come from one
// explicit table (scripts/ScriptTable.cpp) in declaration order, built on first use and
// destroyed at shutdown.
#pragma once
#include <functional>
#include <map>
#include <string>
#include <vector>

class MonoBehaviour;

struct ScriptRow {
  const char* name;
  std::function<MonoBehaviour*()> make;
};

// The game's rows, in declaration order. Defined beside the scripts.
const std::vector<ScriptRow>& GameScriptTable();

class ScriptRegistry {
 public:
  // The prototype registered under name, or null. Builds the registry on first use.
  static const MonoBehaviour* Find(const std::string& name);
  static bool IsRegistered(const std::string& name) { return Find(name) != nullptr; }
  // Registered names, in table order.
  static std::vector<std::string> Names();
  // Tests only: adds a script (a spy, a test event) beside the game's rows.
  static void AddTestScript(const std::string& name, std::function<MonoBehaviour*()> make);
  // Destroys every prototype and the registry (engine shutdown).
  static void Destroy();

  std::map<std::string, MonoBehaviour*> prototypes;  // owned
  std::vector<std::string> order;

 private:
  static ScriptRegistry& Get();
};

extern ScriptRegistry* SCRIPT_REGISTRY;

// For data checks: is name a registered script?
inline bool IsRegisteredScript(const std::string& name) { return ScriptRegistry::IsRegistered(name); }
