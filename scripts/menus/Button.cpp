// Button state only; the menu scripts drive it.
#include "scripts/menus/Button.h"

#include <json/value.h>

#include "objects/GameObject.h"
#include "objects/Transform.h"

void Button::Start() {
  baseScale = owner->GetComponent<Transform>()->scale;
  highlightScale = 1.25f;
  selected = false;
}

void Button::Dump(Json::Value& fields) const {
  fields["selected"] = selected;
  fields["highlightScale"] = highlightScale;
}
