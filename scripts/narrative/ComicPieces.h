// Small lookups the comics' step functions share: the n-th panel or block (null past the
// end), showing or hiding one, and where it stands. Every one is safe on a null piece.
#pragma once
#include <cstddef>
#include <vector>

#include "graphics/SpriteRenderer.h"
#include "objects/GameObject.h"
#include "objects/Transform.h"

namespace comic {

inline GameObject* Nth(const std::vector<GameObject*>& objects, size_t index) {
  return index < objects.size() ? objects[index] : nullptr;
}

inline void Show(GameObject* object, bool on) {
  if (SpriteRenderer* sprite = object ? object->FindComponent<SpriteRenderer>() : nullptr) sprite->visible = on;
}

inline float Y(GameObject* object) { return object ? object->GetComponent<Transform>()->position.y : 0.0f; }
inline float XOf(GameObject* object) { return object ? object->GetComponent<Transform>()->position.x : 0.0f; }

}  // namespace comic
