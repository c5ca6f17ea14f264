// The two colour schemes of the title and pause scenes: normal (light paper, dark ink)
// and dream (dark red paper, white ink). Painting changes R, G and B only, so the
// cursor's blink (its alpha) and every fade survive a repaint.
#pragma once
#include <cstddef>
#include <vector>

class GameObject;
class SpriteRenderer;

class MenuScheme {
 public:
  // How many of the title objects, from the front, are sprites (the four feet); the
  // rest are texts.
  static constexpr size_t kSpriteTitles = 4;

  // Paints background and box in the paper colour, the first kSpriteTitles title
  // objects' sprites and the other title objects' texts in the ink colour.
  static void Paint(bool dream, SpriteRenderer& background, GameObject* box,
                    const std::vector<GameObject*>& titleObjects);
  // True while the dream scheme shows: the cursor text's red is exactly the dream ink.
  static bool DreamShowing(GameObject* cursor);
};
