// Spy scripts.
#include "tests/support/SpyScript.h"

#include "logic/ScriptRegistry.h"
#include "objects/GameObject.h"

std::vector<std::string>& SpyLog::Lines() {
  static std::vector<std::string> lines;
  return lines;
}

std::vector<std::string> SpyLog::Take() {
  std::vector<std::string> taken;
  taken.swap(Lines());
  return taken;
}

void SpyScript::Record(const std::string& what) const {
  SpyLog::Lines().push_back((owner ? owner->name : std::string("?")) + ":" + what);
}

void SpyScript::OnCollisionEnter(GameObject* other) { Record("Enter:" + other->name); }
void SpyScript::OnCollisionPersist(GameObject* other) { Record("Persist:" + other->name); }
void SpyScript::OnCollisionExit(GameObject* other) { Record("Exit:" + other->name); }

void RegisterSpyScripts() {
  ScriptRegistry::Install({{"Spy", [] { return new SpyScript(); }}});
}
