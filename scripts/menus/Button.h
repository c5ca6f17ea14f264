// A highlightable button of the older menu scripts (MainMenu, PauseMenu): they mark one
// button selected and play its sprite's animation. Holds its size for a highlight.
#pragma once
#include <glm/vec3.hpp>

#include "logic/MonoBehaviour.h"

class Button : public Script<Button> {
 public:
  void Start() override;
  void Update() override {}
  void Dump(Json::Value& fields) const override;

  glm::vec3 baseScale{0.0f};     // the owner's Transform scale at Start
  float highlightScale = 0.0f;   // 1.25: size factor when highlighted
  bool selected = false;         // read and written by the menu script
};
