// Script attachment, copying and lookup.
#include "logic/Behaviour.h"

#include "engine/Fatal.h"
#include "logic/LogicSystem.h"
#include "logic/ScriptRegistry.h"
#include "objects/GameObject.h"
#include "objects/GameObjectFactory.h"
#include "objects/JsonRead.h"

// Ties scripts to objects: a name from the level data is looked up in the registry and the
// prototype found is cloned, so each component owns a script of its own. Copying a component
// clones its script as well and marks the copy active and not started, whatever the source's
// state. Clone also registers the copy with the LogicSystem, while CloneDetached leaves that to
// its caller.
Behaviour::Behaviour(const Behaviour& other)
    : Component(other), started(false), scriptName(other.scriptName) {
  active = true;
  savedActive = true;
  if (other.script) script = other.script->Clone();
}

Behaviour::~Behaviour() { delete script; }

void Behaviour::SetScript(const std::string& name, const std::string& objectName) {
  const MonoBehaviour* prototype = ScriptRegistry::Find(name);
  if (!prototype) prototype = ScriptRegistry::StandIn();
  if (!prototype) {
    FatalCheck("SCRIPT_REGISTRY->find(name) != SCRIPT_REGISTRY->end()", "Behaviour_Component",
               JsonRead::CurrentSource(),
               "unknown script \"" + name + "\" on object \"" + objectName + "\"");
  }
  delete script;
  script = prototype->Clone();
  // The clone carries the prototype's owner, so the real one is set before the script can run.
  script->owner = owner;
  scriptName = name;
}

void Behaviour::Serialize(const Json::Value& archetype, const Json::Value& instance) {
  const Json::Value& block = JsonRead::Has(instance, "Behaviour")
                                 ? JsonRead::Object(instance, "Behaviour")
                                 : JsonRead::Object(archetype, "Behaviour");
  const std::string name = JsonRead::String(block, "Script");
  // An empty name leaves the Behaviour without a script; everything skips it.
  scriptName = name;
  if (name.empty()) return;
  SetScript(name, JsonRead::String(instance, "Name", owner ? owner->name : ""));
}

void Behaviour::Serialize(const Json::Value& value) {
  const std::string name = JsonRead::String(JsonRead::Object(value, "Behaviour"), "Script");
  // Here an empty name changes nothing, scriptName included, whereas the archetype form stores the
  // empty name.
  if (name.empty()) return;
  SetScript(name, owner ? owner->name : "");
}

void Behaviour::SerializeFile(const std::string& path) {
  SerializeFromFile(path, "Behaviour_Component");
}

Component* Behaviour::Clone() const {
  auto* copy = new Behaviour(*this);
  // Register refuses additions while a step walks the list, so a script's Update takes
  // CloneDetached and PENDING_BEHAVIOUR instead.
  if (LOGIC) LOGIC->Register(copy);
  return copy;
}

Component* Behaviour::CloneDetached() const { return new Behaviour(*this); }

// The script's own sounds are checked once per registered script, not per object.
void Behaviour::Uses(NameUses& out) const { out.push_back({"script", scriptName}); }

void Behaviour::Dump(Json::Value& out) const {
  out["script"] = scriptName;
  out["started"] = started;
  Json::Value fields(Json::objectValue);
  if (script) script->Dump(fields);
  out["fields"] = fields;
}

MonoBehaviour* GetScript(GameObject* object) {
  if (!object) return nullptr;
  auto* behaviour = static_cast<Behaviour*>(object->GetComponent(ComponentType::Behaviour));
  return behaviour ? behaviour->script : nullptr;
}
