// Sprite reading, animation stepping and drawing.
#include "graphics/SpriteRenderer.h"

#include <limits>

#include "engine/Fatal.h"
#include "graphics/Graphics.h"
#include "objects/JsonRead.h"

namespace {

using J = JsonRead;

}  // namespace

// Each key is looked up on its own: from returns the instance block when it holds that key,
// otherwise the archetype block. An instance that gives only "flip_X" thus keeps the archetype's
// name, speed and colour.
void SpriteRenderer::Serialize(const Json::Value& A, const Json::Value& I) {
  const bool instanceBlock = J::Has(I, kTypeName);
  const Json::Value& ib = J::Object(I, kTypeName);
  const Json::Value& ab = J::Object(A, kTypeName);
  auto from = [&](const char* key) -> const Json::Value& {
    return instanceBlock && J::Has(ib, key) ? ib : ab;
  };
  name = J::String(from("name"), "name");
  isAnimation = J::Bool(from("IsAnimation"), "IsAnimation");
  play = J::Bool(from("play"), "play");
  loop = J::Bool(from("loop"), "loop");
  flipX = J::Bool(from("flip_X"), "flip_X");
  frameTime = J::Float(from("fps"), "fps");
  visible = J::Bool(from("visible"), "visible");
  color = ReadColor(J::Object(from("color"), "color"));
  // Must follow the reads of name and isAnimation, as it turns them into the starting rectangle:
  // the whole image for a texture, the start cell for an animation.
  SetTexture(name, isAnimation);
  ui = J::Bool(I, "UI");
  if (ui) MoveToDrawList();
  if (GRAPHICS) GRAPHICS->SortDrawLists();
}

void SpriteRenderer::Serialize(const Json::Value& value) {
  const Json::Value& block = J::Object(value, kTypeName);
  ReadKeys(block, J::Object(block, "color"));
  SetTexture(name, isAnimation);
  ui = J::Bool(value, "UI");
  if (ui) MoveToDrawList();
  if (GRAPHICS) GRAPHICS->SortDrawLists();
}

void SpriteRenderer::ReadKeys(const Json::Value& block, const Json::Value& colorBlock) {
  name = J::String(block, "name");
  isAnimation = J::Bool(block, "IsAnimation");
  play = J::Bool(block, "play");
  loop = J::Bool(block, "loop");
  flipX = J::Bool(block, "flip_X");
  frameTime = J::Float(block, "fps");
  visible = J::Bool(block, "visible");
  color = ReadColor(colorBlock);
}

void SpriteRenderer::SerializeFile(const std::string& path) {
  SerializeFromFile(path, "Graphics");
}

void SpriteRenderer::Uses(NameUses& out) const {
  // A flat quad needs no resource, so an empty name is not reported.
  if (!name.empty()) out.push_back({isAnimation ? "animation" : "texture", name});
}

void SpriteRenderer::Dump(Json::Value& out) const {
  out["name"] = name;
  out["isAnimation"] = isAnimation;
  out["visible"] = visible;
  out["play"] = play;
  out["loop"] = loop;
  out["flipX"] = flipX;
  out["currentFrame"] = currentFrame;
  out["color"] = ColorValue(color);
  out["ui"] = ui;
}

void SpriteRenderer::Draw(float dt) {
  if (!visible) return;
  // Stepping comes first, so the quad drawn shows the cell reached in this frame.
  Animate(dt);
  GRAPHICS->DrawSprite(*this, OwnerTransform());
}

void SpriteRenderer::Animate(float dt) {
  if (!isAnimation || !play) return;
  const Animation* a = GRAPHICS ? GRAPHICS->FindAnimation(name) : nullptr;
  if (!a) return;
  frameTimer += dt;
  // At most one cell passes per call: with frameTime 0.1 and dt 0.25 the timer reads 0.25, one
  // step is taken and the timer returns to 0.
  if (!(frameTimer > frameTime)) return;
  // The table keeps start + numframes within the sheet; a cell set by hand past every
  // int still ends the run instead of wrapping.
  if (currentFrame == a->start + a->numframes - 1 || currentFrame == std::numeric_limits<int>::max()) {
    // With start 4 and numframes 3 the run covers cells 4 to 6, so this is reached once cell 6 has
    // had its time.
    if (loop) {
      RestartAnimation();
    } else {
      // The last cell stays on screen.
      play = false;
      frameTimer = 0.0f;
    }
    return;
  }
  frameTimer = 0.0f;
  ++currentFrame;
  // The rectangle steps from the previous one rather than from the cell index.
  if (currentFrame % a->framesX == 0) {
    // The new cell opens a row. With framesX 4, stepping from cell 3 to 4 gives 4 % 4 == 0: the
    // left edge returns to 0 and the old bottom becomes the new top, v falling as rows go down.
    const float oldBottom = uvBottom;
    uvLeft = 0.0f;
    uvTop = oldBottom;
    uvRight = a->cellWidth;
    uvBottom = oldBottom - a->cellHeight;
  } else {
    uvLeft += a->cellWidth;
    uvRight += a->cellWidth;
  }
}

void SpriteRenderer::SetTexture(const std::string& textureName, bool animation) {
  name = textureName;
  // The early return leaves isAnimation, the current cell and the rectangle as they were.
  if (name.empty()) return;
  if (animation) {
    isAnimation = true;
    RestartAnimation();
  } else {
    isAnimation = false;
    SetRect(UvRect{});
  }
}

void SpriteRenderer::RestartAnimation() {
  if (name.empty()) return;
  const Animation* a = GRAPHICS ? GRAPHICS->FindAnimation(name) : nullptr;
  // Without a record the start cell is unknown: cell 0, rectangle untouched.
  currentFrame = a ? a->start : 0;
  frameTimer = 0.0f;
  if (a) SetRect(a->Cell(a->start));
}

// Leaves play alone, so a running animation goes on from cell n; without a record the rectangle
// does not change.
void SpriteRenderer::SetFrame(int n) {
  const Animation* a = GRAPHICS ? GRAPHICS->FindAnimation(name) : nullptr;
  currentFrame = n;
  frameTimer = 0.0f;
  if (a) SetRect(a->Cell(n));
}

void SpriteRenderer::SetRect(const UvRect& r) {
  uvLeft = r.left;
  uvTop = r.top;
  uvRight = r.right;
  uvBottom = r.bottom;
}
