// Shows an object as one textured (or flat-coloured) quad sized, turned and placed by its
// Transform, optionally playing a sprite-sheet animation. Scripts switch its texture or
// animation, set frames, hide, mirror and fade it.
#pragma once
#include <glm/vec4.hpp>
#include <string>

#include "graphics/DrawableObject.h"
#include "graphics/GraphicsResources.h"

class SpriteRenderer : public DrawableObject {
 public:
  static constexpr ComponentType kType = ComponentType::SpriteRenderer;
  static constexpr const char* kTypeName = "SpriteRenderer";

  SpriteRenderer() : DrawableObject(kType) {}

  // Keys of "SpriteRenderer": "name", "IsAnimation", "play", "loop", "flip_X", "fps"
  // (seconds per cell), "visible", "color" {R, G, B, A}; "UI" beside the block. The
  // instance wins key by key, except "color", taken whole from one side; "UI" counts
  // only on the instance. Missing keys read as empty, 0 or false, so a sprite without
  // "visible" and "color" is hidden and transparent.
  void Serialize(const Json::Value& archetype, const Json::Value& instance) override;
  void Serialize(const Json::Value& value) override;
  void SerializeFile(const std::string& path) override;
  // A copy appended to the world list.
  Component* Clone() const override { return Registered(new SpriteRenderer(*this)); }
  Component* CloneDetached() const override { return new SpriteRenderer(*this); }
  const char* TypeName() const override { return kTypeName; }
  void Dump(Json::Value& out) const override;
  void Uses(NameUses& out) const override;

  // Hidden sprites neither draw nor animate.
  void Draw(float dt) override;
  // Steps the animation by dt (the frame's real time); time beyond frameTime is dropped.
  void Animate(float dt);

  // A texture (whole image) or an animation (restarted); an empty name only empties
  // name, making a flat quad. play is never touched.
  void SetTexture(const std::string& textureName, bool animation);
  // The animation's first cell, timer 0. Without an animation record only
  // currentFrame and frameTimer change.
  void RestartAnimation();
  // Cell n (not range-checked), timer 0.
  void SetFrame(int n);
  std::string GetName() const { return name; }

  float uvLeft = 0.0f;
  float uvTop = 0.0f;  // 1 for the first row of cells
  float uvRight = 0.0f;
  float uvBottom = 0.0f;
  std::string name;  // texture, or animation when isAnimation; empty: flat quad
  bool isAnimation = false;
  float frameTimer = 0.0f;  // seconds on the current cell
  int currentFrame = 0;
  bool play = false;
  bool loop = false;
  bool flipX = false;
  bool visible = false;
  float frameTime = 0.0f;  // seconds per cell ("fps" in the data)
  glm::vec4 color{0.0f};   // R, G, B, A on 0..255

 private:
  void SetRect(const UvRect& r);
  void ReadKeys(const Json::Value& block, const Json::Value& colorBlock);
};
