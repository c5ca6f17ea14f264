// Box collider reading, copying and placement.
#include "physics/BoxCollider.h"

#include "engine/Fatal.h"
#include "objects/GameObject.h"
#include "objects/JsonRead.h"
#include "objects/Transform.h"

namespace {

using J = JsonRead;

Json::Value Vec2Value(const glm::vec2& v) {
  Json::Value out(Json::objectValue);
  out["x"] = v.x;
  out["y"] = v.y;
  return out;
}

}  // namespace

// Corners and size are set independently here: Width() gives 1 while size.x is 100, until
// UpdateVertices runs.
BoxCollider::BoxCollider() : Collider(kType) {
  box.center = {0.5f, 0.5f};
  box.vertices = {glm::vec2{0.0f, 1.0f}, glm::vec2{1.0f, 1.0f}, glm::vec2{1.0f, 0.0f},
                  glm::vec2{0.0f, 0.0f}};
  box.size = {100.0f, 100.0f};
}

void BoxCollider::Read(const Json::Value& centerBlock, const Json::Value& offsetBlock,
                       const Json::Value& sizeBlock) {
  const Json::Value& center = J::Array(centerBlock, "center");
  // A "center" array that is too short leaves the absent coordinate at 0 instead of indexing past
  // its end.
  box.center.x = center.size() > 0 ? J::AsFloat(center[0], "center") : 0.0f;
  box.center.y = center.size() > 1 ? J::AsFloat(center[1], "center") : 0.0f;
  box.offset = {J::Float(offsetBlock, "xOff"), -J::Float(offsetBlock, "yOff")};
  box.size = {J::Float(sizeBlock, "xScale"), J::Float(sizeBlock, "yScale")};
  // The shift has to precede UpdateVertices, which derives the corners from the centre. Center [2,
  // 3] with xOff 1 and yOff 4 gives offset (1, -4) and centre (3, -1).
  box.center += box.offset;
  box.UpdateVertices();
}

void BoxCollider::Serialize(const Json::Value& archetype, const Json::Value& instance) {
  const Json::Value& fallback = J::Object(archetype, "BoxCollider");
  if (!J::Has(instance, "BoxCollider")) {
    Read(fallback, fallback, fallback);
    return;
  }
  const Json::Value& own = J::Object(instance, "BoxCollider");
  // "xOff" and "xScale" each decide for their pair, so yOff or yScale is read from the same block
  // as its partner.
  Read(J::Has(own, "center") ? own : fallback, J::Has(own, "xOff") ? own : fallback,
       J::Has(own, "xScale") ? own : fallback);
}

void BoxCollider::Serialize(const Json::Value& value) {
  const Json::Value& block = J::Object(value, "BoxCollider");
  Read(block, block, block);
}

void BoxCollider::SerializeFile(const std::string& path) {
  SerializeFromFile(path, "Collision");
}

// The member-wise copy brings the geometry along; the per-object state is then reset, so a copy of
// a switched-off box starts active. The owner must be set before UpdateFromTransform, which
// dereferences it.
BoxCollider* BoxCollider::Copy() const {
  auto* copy = new BoxCollider(*this);
  copy->owner = nullptr;
  copy->active = true;
  copy->savedActive = true;
  copy->colliding = false;
  return copy;
}

// Sets the centre afresh from position and offset, so repeated calls don't accumulate the offset.
void BoxCollider::UpdateFromTransform() {
  const glm::vec3& at = owner->GetComponent<Transform>()->position;
  box.center = {at.x + box.offset.x, at.y + box.offset.y};
  box.UpdateVertices();
}

void BoxCollider::Dump(Json::Value& out) const {
  out["center"] = Vec2Value(box.center);
  out["size"] = Vec2Value(box.size);
  out["colliding"] = colliding;
}
