// Helpers for the physics tests: JSON from text, objects with a Transform, a box and a
// body built by hand, and level entries for fixture rooms.
#pragma once
#include <json/reader.h>

#include <memory>
#include <sstream>
#include <string>

#include "objects/GameObject.h"
#include "objects/Transform.h"
#include "physics/BoxCollider.h"
#include "physics/RigidBody.h"
#include "tests/support/Files.h"
#include "tests/support/LevelEntry.h"

// An object at (x, y) (world y up) with a box of w x h centred on it and, when body is
// set, a body of that mass (inverse mass set as reading a file would).
inline std::unique_ptr<GameObject> MakeBodyObject(const std::string& name, float x, float y,
                                                  float w, float h, float mass = 1.0f,
                                                  bool body = true) {
  auto object = std::make_unique<GameObject>(name);
  auto* transform = new Transform();
  transform->position = {x, y, 0.0f};
  object->AddComponent(transform);
  auto* box = new BoxCollider();
  box->box.offset = {0.0f, 0.0f};
  box->box.size = {w, h};
  object->AddComponent(box);
  box->UpdateFromTransform();
  if (body) {
    auto* rigid = new RigidBody();
    object->AddComponent(rigid);
    rigid->mass = mass;
    rigid->inverseMass = mass == 0.0f ? 0.0f : 1.0f / mass;
    rigid->SyncFromTransform();
  }
  return object;
}

// A level entry of archetype "Thing" with a Transform at file (x, y) (y grows downward in
// files), a w x h box centred on it, a body of the given mass unless body is false, and
// the script (none when empty). extra is spliced into the entry (for example a
// "RigidBody" block with "Ghost", which then replaces the mass).
inline std::string RoomEntry(const std::string& name, float x, float y, float w, float h,
                             bool body, float mass = 1.0f, const std::string& extra = "",
                             const std::string& script = "Spy") {
  std::ostringstream box, weight;
  box << R"({"xScale": )" << w << R"(, "yScale": )" << h << "}";
  weight << R"({"Mass": )" << mass << "}";
  const bool ownBody = body && extra.find("\"RigidBody\"") == std::string::npos;
  return entry::Object(
      "Thing", name,
      entry::List({"Transform", "BoxCollider"}) + (body ? R"(, "RigidBody")" : "") +
          (script.empty() ? "" : R"(, "Behaviour")"),
      entry::Members({entry::Position(x, y, 0.0f), entry::Member("BoxCollider", box.str()),
                      ownBody ? entry::Member("RigidBody", weight.str()) : "", extra,
                      script.empty() ? "" : entry::Script(script)}));
}
