// Transform reading, including the file-to-world y flip and UI placement.
#include "objects/Transform.h"

#include "objects/JsonRead.h"

namespace {

using J = JsonRead;

glm::vec3 ReadVec3(const Json::Value& v) {
  return {J::Float(v, "x"), J::Float(v, "y"), J::Float(v, "z")};
}

}  // namespace

// Chooses a source for each group before reading it, so an instance that writes only "position"
// keeps the archetype's rotation and scale. A group is taken whole from one side; single
// coordinates are never merged.
void Transform::Serialize(const Json::Value& A, const Json::Value& I) {
  const Json::Value& instanceBlock = J::Object(I, "Transform");
  const bool T = J::Has(I, "Transform");
  const Json::Value& archetypeBlock = J::Object(A, "Transform");

  const Json::Value& P = T && J::Has(instanceBlock, "position") ? I : A;
  const Json::Value& S = T ? I : A;
  // The UI flag counts only when the instance itself sets it, while "Parent" comes from the
  // instance if that has a "Transform" block and from the archetype otherwise.
  const bool ui = J::Has(I, "UI") && J::Bool(I, "UI") && J::Has(S, "Parent");

  const Json::Value& placed = J::Object(J::Object(P, "Transform"), "position");
  if (ui) {
    const Json::Value& offset = J::Object(J::Object(S, "Parent"), "Offset");
    position.x = J::Float(offset, "x");
    // File y grows downward, so an offset y of 120 is stored as -120.
    position.y = -J::Float(offset, "y");
  } else {
    position.x = J::Float(placed, "x");
    position.y = -J::Float(placed, "y");
  }
  // Depth comes from the "position" block even for a UI entry, whose parent offset supplies just x
  // and y.
  position.z = J::Float(placed, "z");

  const Json::Value& rotationBlock =
      T && J::Has(instanceBlock, "rotation") ? instanceBlock : archetypeBlock;
  rotation = J::Float(rotationBlock, "rotation");

  const Json::Value& scaleBlock =
      T && J::Has(instanceBlock, "scale") ? instanceBlock : archetypeBlock;
  scale = ReadVec3(J::Object(scaleBlock, "scale"));
}

// Keeps the sign of y, so it suits values already in world direction, as Dump writes them; the
// two-value overload would flip them.
void Transform::Serialize(const Json::Value& V) {
  const Json::Value& block = J::Object(V, "Transform");
  const bool ui = J::Bool(V, "UI") && J::Has(V, "Parent");
  const Json::Value& placed = J::Object(block, "position");
  if (ui) {
    const Json::Value& offset = J::Object(J::Object(V, "Parent"), "Offset");
    position.x = J::Float(offset, "x");
    position.y = J::Float(offset, "y");
  } else {
    position.x = J::Float(placed, "x");
    position.y = J::Float(placed, "y");
  }
  position.z = J::Float(placed, "z");
  rotation = J::Float(block, "rotation");
  scale = ReadVec3(J::Object(block, "scale"));
}

void Transform::SerializeFile(const std::string& path) {
  SerializeFromFile(path, "Graphics");
}

Json::Value Transform::Vec3Value(const glm::vec3& v) {
  Json::Value out(Json::objectValue);
  out["x"] = v.x;
  out["y"] = v.y;
  out["z"] = v.z;
  return out;
}

void Transform::Dump(Json::Value& out) const {
  out["position"] = Vec3Value(position);
  out["scale"] = Vec3Value(scale);
  out["rotation"] = rotation;
}
