// Object creation from archetypes and level entries.
#include "objects/GameObjectFactory.h"

#include "engine/Fatal.h"
#include "objects/Component.h"
#include "objects/GameObject.h"
#include "objects/JsonRead.h"

// Turns level entries into objects by cloning named prototypes, and owns both. The two have
// different lifetimes: Clear deletes the objects but leaves the prototypes, so a level can be
// built again after a reset, and the destructor deletes both.
GameObjectFactory* FACTORY = nullptr;

GameObjectFactory::GameObjectFactory(const std::vector<ComponentRow>& rows) {
  FACTORY = this;
  for (const ComponentRow& row : rows)
    if (!prototypes.count(row.name)) prototypes[row.name] = row.make();
}

GameObjectFactory::~GameObjectFactory() {
  Clear();
  for (auto& entry : prototypes) delete entry.second;
  prototypes.clear();
  // A newer factory may have taken the global over; its pointer must stay.
  if (FACTORY == this) FACTORY = nullptr;
}

void GameObjectFactory::Clear() {
  for (GameObject* object : objects) delete object;
  objects.clear();
}

GameObject* GameObjectFactory::Create(const Json::Value& archetype, const Json::Value& instance) {
  auto* object = new GameObject(JsonRead::String(archetype, "Name"), JsonRead::Int(instance, "ID"));
  // The entry's own name is known before the components read, so that their
  // diagnostics can name the object.
  const std::string shownName = JsonRead::String(instance, "Name", object->name);
  // A missing list reads as null, which iterates as empty, so the object simply gets no
  // components.
  for (const Json::Value& element : JsonRead::Array(instance, "Components")) {
    const std::string componentName = JsonRead::AsString(element, "Components");
    auto prototype = prototypes.find(componentName);
    if (prototype == prototypes.end()) {
      FatalCheck("prototypes.find(name) != prototypes.end()", "GameObjectFactory",
                 JsonRead::CurrentSource(), "unknown component \"" + componentName + "\" on object \"" +
                                  shownName + "\"");
    }
    Component* component = prototype->second->Clone();
    // Attached before it reads, so that owner is already set in Serialize and the components
    // listed earlier can be found on it; those listed later do not exist yet.
    object->AddComponent(component);
    component->Serialize(archetype, instance);
  }
  objects.push_back(object);
  return object;
}

GameObject* GameObjectFactory::CreateEmpty() {
  auto* object = new GameObject("", 0);
  objects.push_back(object);
  return object;
}
