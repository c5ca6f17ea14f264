// Building the registry from the script table.
#include "logic/ScriptRegistry.h"

#include "logic/MonoBehaviour.h"

ScriptRegistry* SCRIPT_REGISTRY = nullptr;

ScriptRegistry& ScriptRegistry::Get() {
  if (!SCRIPT_REGISTRY) {
    SCRIPT_REGISTRY = new ScriptRegistry();
    for (const ScriptRow& row : GameScriptTable()) {
      if (SCRIPT_REGISTRY->prototypes.count(row.name)) continue;
      SCRIPT_REGISTRY->prototypes[row.name] = row.make();
      SCRIPT_REGISTRY->order.push_back(row.name);
    }
  }
  return *SCRIPT_REGISTRY;
}

const MonoBehaviour* ScriptRegistry::Find(const std::string& name) {
  ScriptRegistry& registry = Get();
  auto found = registry.prototypes.find(name);
  return found == registry.prototypes.end() ? nullptr : found->second;
}

std::vector<std::string> ScriptRegistry::Names() { return Get().order; }

void ScriptRegistry::AddTestScript(const std::string& name, std::function<MonoBehaviour*()> make) {
  ScriptRegistry& registry = Get();
  if (registry.prototypes.count(name)) return;
  registry.prototypes[name] = make();
  registry.order.push_back(name);
}

void ScriptRegistry::Destroy() {
  if (!SCRIPT_REGISTRY) return;
  for (auto& entry : SCRIPT_REGISTRY->prototypes) delete entry.second;
  delete SCRIPT_REGISTRY;
  SCRIPT_REGISTRY = nullptr;
}
