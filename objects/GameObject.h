// A named, numbered bag of components; the object owns them and finds them by type.
#pragma once
#include <cassert>
#include <cstdint>
#include <string>
#include <type_traits>
#include <vector>

#include "objects/Component.h"

class GameObject {
 public:
  GameObject(const std::string& objectName, int32_t objectId);
  explicit GameObject(const std::string& objectName);
  ~GameObject();
  GameObject(const GameObject&) = delete;
  GameObject& operator=(const GameObject&) = delete;

  // The first component of type, or null.
  Component* GetComponent(ComponentType type) const;

  // The first component of T's type, for components the caller requires: a missing one
  // is a fatal data error naming the object. T declares its id as T::kType.
  template <class T>
  T* GetComponent() const {
    T* found = FindComponent<T>();
    if (!found) MissingComponent(T::kTypeName);
    return found;
  }

  // The first component of T's type, or null (no check). A final class is the only one
  // of its type id, so it needs no run-time cast (the frame asks for Transforms and
  // bodies hundreds of thousands of times a minute).
  template <class T>
  T* FindComponent() const {
    Component* found = GetComponent(T::kType);
    if constexpr (std::is_final_v<T>) {
      assert(dynamic_cast<T*>(found) == found);
      return static_cast<T*>(found);
    } else {
      return dynamic_cast<T*>(found);
    }
  }

  // Appends component and makes this object its owner.
  void AddComponent(Component* component);

  int32_t id = 0;  // the level entry's "ID"; 0 for objects made at run time
  std::string name;
  std::vector<Component*> components;  // owned, in the order added

 private:
  [[noreturn]] void MissingComponent(const char* typeName) const;
};
