// Object creation from archetypes and level entries.
#include "objects/GameObjectFactory.h"

#include <functional>

#include "engine/Fatal.h"
#include "graphics/BoxEmitter.h"
#include "graphics/CircleEmitter.h"
#include "graphics/ConeEmitter.h"
#include "graphics/SphereEmitter.h"
#include "graphics/SpriteRenderer.h"
#include "graphics/TextRenderer.h"
#include "logic/Behaviour.h"
#include "objects/GameObject.h"
#include "objects/JsonRead.h"
#include "objects/Transform.h"
#include "physics/BoxCollider.h"
#include "physics/CircleCollider.h"
#include "physics/RigidBody.h"
#include "scripts/narrative/TextData.h"
#include "sound/SoundComponent.h"

GameObjectFactory* FACTORY = nullptr;

namespace {

// The component prototypes by the names level files list under "Components".
struct PrototypeRow {
  const char* name;
  std::function<Component*()> make;
};

const PrototypeRow kPrototypes[] = {
    {"Transform", [] { return new Transform(); }},
    {"Behaviour", [] { return new Behaviour(); }},
    {"SpriteRenderer", [] { return new SpriteRenderer(); }},
    {"TextRenderer", [] { return new TextRenderer(); }},
    {"CircleEmitter", [] { return new CircleEmitter(); }},
    {"BoxEmitter", [] { return new BoxEmitter(); }},
    {"SphereEmitter", [] { return new SphereEmitter(); }},
    {"ConeEmitter", [] { return new ConeEmitter(); }},
    {"RigidBody", [] { return new RigidBody(); }},
    {"BoxCollider", [] { return new BoxCollider(); }},
    {"CircleCollider", [] { return new CircleCollider(); }},
    {"SoundComponent", [] { return new SoundComponent(); }},
    {"TextData", [] { return new TextData(); }},
};

}  // namespace

GameObjectFactory::GameObjectFactory() {
  FACTORY = this;
  for (const PrototypeRow& row : kPrototypes) prototypes[row.name] = row.make();
}

GameObjectFactory::~GameObjectFactory() {
  Clear();
  for (auto& entry : prototypes) delete entry.second;
  prototypes.clear();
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
  for (const Json::Value& element : JsonRead::Array(instance, "Components")) {
    const std::string componentName = JsonRead::AsString(element, "Components");
    auto prototype = prototypes.find(componentName);
    if (prototype == prototypes.end()) {
      FatalCheck("prototypes.find(name) != prototypes.end()", "GameObjectFactory",
                 JsonRead::CurrentSource(), "unknown component \"" + componentName + "\" on object \"" +
                                  shownName + "\"");
    }
    Component* component = prototype->second->Clone();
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
