// The base of every component that draws (sprites, texts, emitters). Each lives in one
// of Graphics' two draw lists: the world list, seen through the camera, or, with its "UI"
// flag, the interface list, seen through the screen projection.
#pragma once
#include <glm/vec4.hpp>

#include "objects/Component.h"

class Transform;

class DrawableObject : public Component {
 public:
  using Component::Component;

  // dt: the frame time in seconds (animation and particles advance with it).
  virtual void Draw(float dt) = 0;
  // Added to the owner's z for the draw order: at equal z sprites come first, then
  // particles (+0.01), then text (+0.02).
  virtual float DrawOrderBias() const { return 0.0f; }

  // Moves this drawable to the list its ui flag names, when it sits in the other one.
  void MoveToDrawList();
  // The owner's first Transform; a drawable cannot be placed without one, so a missing
  // one is the required-component fatal check.
  Transform& OwnerTransform() const;

  bool ui = false;  // in Graphics::uiList rather than worldList

 protected:
  // copy, appended to Graphics' world list (the Clone of every drawable).
  static Component* Registered(DrawableObject* copy);
  // A colour block {"R", "G", "B", "A"} (0..255; missing parts 0), and back.
  static glm::vec4 ReadColor(const Json::Value& block);
  static Json::Value ColorValue(const glm::vec4& rgba);
};
