// Lookups and the trace line shared by the menu scripts.
#include "scripts/menus/MenuObjects.h"

#include "engine/Fatal.h"
#include "engine/Trace.h"
#include "graphics/SpriteRenderer.h"
#include "graphics/TextRenderer.h"
#include "objects/GameObject.h"
#include "objects/Level_Manager.h"

GameObject* MenuObjects::Require(const std::string& name, const char* unit) {
  GameObject* object = FindObject(name);
  // A missing object ends in the fatal check here, with the calling script's unit and the level
  // name in the message, so the menu scripts use the returned pointer without a null test of their
  // own.
  if (!object)
    FatalCheck("FindObject(name) != nullptr", unit,
               "level \"" + CurrentLevelName() + "\" has no object \"" + name + "\"");
  return object;
}

SpriteRenderer& MenuObjects::Sprite(GameObject* object) { return *object->GetComponent<SpriteRenderer>(); }

TextRenderer& MenuObjects::Text(GameObject* object) { return *object->GetComponent<TextRenderer>(); }

void MenuObjects::TraceChoice(const std::string& selection) {
  // Choosing item 2 on level "Menu" traces "Menu 2" under the "menu" tag.
  Trace("menu", CurrentLevelName() + " " + selection);
}
