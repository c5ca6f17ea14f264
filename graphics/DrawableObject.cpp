// List moves and the owner's placement.
#include "graphics/DrawableObject.h"

#include "engine/Fatal.h"
#include "graphics/Graphics.h"
#include "objects/GameObject.h"
#include "objects/JsonRead.h"
#include "objects/Transform.h"

void DrawableObject::MoveToDrawList() {
  // The ui flag must be set before this call, since Graphics is handed only the drawable. Without
  // Graphics nothing moves.
  if (GRAPHICS) GRAPHICS->MoveToDrawList(this);
}

Component* DrawableObject::Registered(DrawableObject* copy) {
  // Without Graphics the copy is still returned, but stands in no list.
  if (GRAPHICS) GRAPHICS->worldList.push_back(copy);
  return copy;
}

// The owner is checked before it is used for the lookup, and both failures go through FatalCheck,
// so callers use the reference without testing it. The lookup runs again on each call; nothing is
// cached.
Transform& DrawableObject::OwnerTransform() const {
  if (!owner)
    FatalCheck("owner != nullptr", "Graphics",
               std::string("a ") + TypeName() + " that belongs to no object");
  Transform* transform = owner->FindComponent<Transform>();
  if (!transform) {
    // While a level loads the object does not have its entry's name yet: name the file.
    FatalCheck("GetComponent(tmp.ID) != nullptr", "GameObject",
               "object \"" + owner->name + "\" has no Transform for its " + TypeName(),
               "reading " + JsonRead::CurrentPlace());
  }
  return *transform;
}

glm::vec4 DrawableObject::ReadColor(const Json::Value& c) {
  return {JsonRead::Float(c, "R"), JsonRead::Float(c, "G"), JsonRead::Float(c, "B"),
          JsonRead::Float(c, "A")};
}

Json::Value DrawableObject::ColorValue(const glm::vec4& c) {
  Json::Value out(Json::objectValue);
  out["R"] = c.r;
  out["G"] = c.g;
  out["B"] = c.b;
  out["A"] = c.a;
  return out;
}
