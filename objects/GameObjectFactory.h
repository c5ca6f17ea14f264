// The system that owns every game object. It keeps one prototype of each component
// class under the name level files use (the rows the game hands it at start-up), and
// builds objects by copying prototypes (which registers each copy with its system) and
// letting each copy read its settings.
#pragma once
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/System.h"

namespace Json {
class Value;
}

class Component;
class GameObject;

// One component class under the name level files list under "Components".
struct ComponentRow {
  const char* name;
  std::function<Component*()> make;
};

class GameObjectFactory : public System {
 public:
  // One prototype per row; a later row of a name already made is ignored.
  explicit GameObjectFactory(const std::vector<ComponentRow>& rows);
  ~GameObjectFactory() override;

  void Update(float) override {}
  void Initialize() override {}
  // Destroys every object (reset); systems drop their registrations in their own Clear.
  void Clear() override;

  // Builds an object: id from the entry's "ID", name from the archetype's "Name", then
  // one component per name of the entry's "Components", in order, each reading
  // Serialize(archetype, entry). An unknown component name is a fatal data error.
  GameObject* Create(const Json::Value& archetype, const Json::Value& instance);
  // An unnamed object with no components, owned by the factory.
  GameObject* CreateEmpty();

  std::vector<GameObject*> objects;               // owned, in creation order
  std::map<std::string, Component*> prototypes;   // owned; fixed after construction
};

extern GameObjectFactory* FACTORY;
