// What the menu scripts share: the keys they read (platform/Keys.h; every menu action
// happens on release), and the lookups of the objects they drive. Every menu object is
// found by exact name in the current level; one that is missing is a data mistake,
// reported with the level and the name instead of a crash.
#pragma once
#include <cstdint>
#include <string>

#include "platform/Keys.h"

class GameObject;
class SpriteRenderer;
class TextRenderer;

class MenuObjects {
 public:
  // The current level's object named name; a fatal data error naming the unit, the
  // level and the object when there is none.
  static GameObject* Require(const std::string& name, const char* unit);
  // The object's SpriteRenderer or TextRenderer; a missing one is the required-component
  // fatal check.
  static SpriteRenderer& Sprite(GameObject* object);
  static TextRenderer& Text(GameObject* object);
  // Writes the menu trace line "menu <level> <selection>".
  static void TraceChoice(const std::string& selection);
};
