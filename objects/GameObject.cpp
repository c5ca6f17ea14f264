// GameObject lookups and ownership.
#include "objects/GameObject.h"

#include "engine/Fatal.h"

// Keeps components in one list in the order added, so a lookup by type is a linear scan in which
// the first match wins, and deletes them with the object.
GameObject::GameObject(const std::string& objectName, int32_t objectId)
    : id(objectId), name(objectName) {}

GameObject::GameObject(const std::string& objectName) : name(objectName) {}

GameObject::~GameObject() {
  for (Component* component : components) delete component;
}

Component* GameObject::GetComponent(ComponentType type) const {
  for (Component* component : components)
    if (component->ID == type) return component;
  return nullptr;
}

// The component must not sit in another object's list, or both destructors would delete it.
void GameObject::AddComponent(Component* component) {
  component->owner = this;
  components.push_back(component);
}

void GameObject::MissingComponent(const char* typeName) const {
  FatalCheck("GetComponent(tmp.ID) != nullptr", "GameObject",
             "object \"" + name + "\" has no " + typeName);
}
