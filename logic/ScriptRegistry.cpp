// The registry and the rows installed into it.
#include "logic/ScriptRegistry.h"

#include "logic/MonoBehaviour.h"

// Keeps one prototype per script name in a registry built on first use, by lookups as well as by
// installs. The map answers lookups while a separate list keeps the order of installing, since the
// map sorts by name. Pointers handed out stay owned here and die with Destroy.
ScriptRegistry* SCRIPT_REGISTRY = nullptr;

ScriptRegistry& ScriptRegistry::Get() {
  if (!SCRIPT_REGISTRY) SCRIPT_REGISTRY = new ScriptRegistry();
  return *SCRIPT_REGISTRY;
}

void ScriptRegistry::Install(const std::vector<ScriptRow>& rows) {
  ScriptRegistry& registry = Get();
  for (const ScriptRow& row : rows) {
    // Tested before make runs, so a repeated name builds nothing that would need deleting.
    if (registry.prototypes.count(row.name)) continue;
    registry.prototypes[row.name] = row.make();
    registry.order.push_back(row.name);
  }
}

const MonoBehaviour* ScriptRegistry::Find(const std::string& name) {
  ScriptRegistry& registry = Get();
  auto found = registry.prototypes.find(name);
  return found == registry.prototypes.end() ? nullptr : found->second;
}

void ScriptRegistry::SetStandIn(std::function<MonoBehaviour*()> make) {
  ScriptRegistry& registry = Get();
  delete registry.standIn;
  registry.standIn = make ? make() : nullptr;
}

const MonoBehaviour* ScriptRegistry::StandIn() { return Get().standIn; }

std::vector<std::string> ScriptRegistry::Names() { return Get().order; }

void ScriptRegistry::Destroy() {
  if (!SCRIPT_REGISTRY) return;
  for (auto& entry : SCRIPT_REGISTRY->prototypes) delete entry.second;
  delete SCRIPT_REGISTRY->standIn;
  delete SCRIPT_REGISTRY;
  SCRIPT_REGISTRY = nullptr;
}
