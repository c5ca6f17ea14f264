// Small lookups the comics' step functions share: the n-th panel or block (null past the
// end), the first N of them by index, a piece's picture, showing or hiding one, and where
// it stands. Every one is safe on a null piece; the comic scripts' other parts use them too.
#pragma once
#include <array>
#include <cstddef>
#include <vector>

#include "graphics/SpriteRenderer.h"
#include "objects/GameObject.h"
#include "objects/Transform.h"

namespace comic {

inline GameObject* Nth(const std::vector<GameObject*>& objects, size_t index) {
  return index < objects.size() ? objects[index] : nullptr;
}

// The first N of objects (null past the end), so that a step function names its pieces
// panel[0] ... block[2] without a lookup line for each.
template <size_t N>
std::array<GameObject*, N> Indexed(const std::vector<GameObject*>& objects) {
  std::array<GameObject*, N> pieces{};
  for (size_t i = 0; i < N; ++i) pieces[i] = Nth(objects, i);
  return pieces;
}

inline SpriteRenderer* SpriteOf(GameObject* object) {
  return object ? object->FindComponent<SpriteRenderer>() : nullptr;
}

inline void Show(GameObject* object, bool on) {
  if (SpriteRenderer* sprite = SpriteOf(object)) sprite->visible = on;
}

inline float Y(GameObject* object) { return object ? object->GetComponent<Transform>()->position.y : 0.0f; }
inline float XOf(GameObject* object) { return object ? object->GetComponent<Transform>()->position.x : 0.0f; }

}  // namespace comic
