// Scheme colours and the painter.
#include "scripts/menus/MenuScheme.h"

#include <glm/vec3.hpp>

#include "graphics/SpriteRenderer.h"
#include "graphics/TextRenderer.h"
#include "scripts/menus/MenuObjects.h"

namespace {

struct Scheme {
  glm::vec3 paper;  // background and confirmation box, 0..255
  glm::vec3 ink;    // feet and texts, 0..255
};
// The two inks must keep different red values (68 here, 255 in the dream), because DreamShowing
// tells the schemes apart by the red channel alone.
constexpr Scheme kNormal{{226.0f, 226.0f, 125.0f}, {68.0f, 66.0f, 66.0f}};
constexpr Scheme kDream{{70.0f, 2.0f, 2.0f}, {255.0f, 255.0f, 255.0f}};

void Tint(glm::vec4& color, const glm::vec3& rgb) {
  color.r = rgb.r;
  color.g = rgb.g;
  color.b = rgb.b;
}

}  // namespace

void MenuScheme::Paint(bool dream, SpriteRenderer& background, GameObject* box,
                       const std::vector<GameObject*>& titleObjects) {
  const Scheme& scheme = dream ? kDream : kNormal;
  Tint(background.color, scheme.paper);
  Tint(MenuObjects::Sprite(box).color, scheme.paper);
  for (size_t i = 0; i < titleObjects.size(); ++i) {
    // The list order decides which component is asked for: indexes 0 to 3 must be sprites and
    // everything from 4 on must be a text.
    if (i < kSpriteTitles) Tint(MenuObjects::Sprite(titleObjects[i]).color, scheme.ink);
    else Tint(MenuObjects::Text(titleObjects[i]).color, scheme.ink);
  }
}

bool MenuScheme::DreamShowing(GameObject* cursor) {
  // Exact float comparison works because Tint copies the constant into the colour unchanged.
  return MenuObjects::Text(cursor).color.r == kDream.ink.r;
}
