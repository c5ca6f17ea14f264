// The camera script (on the level object "Camera", whose Transform Graphics reads as the
// world view: position the view centre, scale the visible world size). It follows the
// controlled body (the hero or the clone), glides between the two when control
// switches, stays inside the level object "BG", and carries out scripted pans and tours.
#pragma once
#include <glm/vec3.hpp>

#include "logic/MonoBehaviour.h"

class GameObject;
class PlayerBehaviour;
class Transform;

class Camera : public Script<Camera> {
 public:
  // A pan whose aim was at most this far from its target (world units) has arrived.
  static constexpr float kArrivalRadius = 5.0f;
  // With nearCheck, a pan whose y is within this of its target's has arrived.
  static constexpr float kNearBand = 50.0f;

  void Update() override;
  void Start() override;
  void Dump(Json::Value& fields) const override;

  // Aims a pan at target. speed 0: an automatic glide covering panDistance/panDivisor
  // per step; any other speed makes a scripted pan (cinematic) of that many units a step.
  void PanTo(float speed, const glm::vec3& target);
  // One step of the current pan or glide, then the arrival test.
  void StepPan();
  // The last step did not move the camera (the bounds held it), or nearCheck and the
  // camera's y is within 50 of the target's.
  bool HasArrived() const;
  // Puts the camera on its subject (focus, else the clone when onClone, else the hero).
  void Follow();
  void ClampToBounds();
  // The end of a tour: back to following, the player free to move again.
  void EndPan();

  GameObject* player = nullptr;  // the level's "Player"; null: the camera stays at (0, 0)
  GameObject* focus = nullptr;   // followed instead of the player's bodies when set
  bool following = false;  // on its subject; cleared while a body-switch glide runs
  bool onClone = false;    // the subject is "Player_Clone"
  float panSpeed = 0.0f;     // world units per step
  float panDistance = 0.0f;  // planar distance to panTarget when last aimed
  float panDivisor = 0.0f;   // an automatic glide covers panDistance / panDivisor a step
  glm::vec3 panDirection{0.0f};  // divided by its planar length
  glm::vec3 panTarget{0.0f};
  glm::vec3 stepStart{0.0f};  // camera position before the last step
  bool snapToTarget = false;  // arrival puts the camera on panTarget; no bounds meanwhile
  bool nearCheck = false;     // arrival also within kNearBand of panTarget's y
  float holdTime = 0.0f;      // seconds a tour holds at its target
  float holdTimer = 0.0f;     // seconds held so far
  glm::vec3 bgPosition{0.0f};
  float minX = 0.0f;
  float maxX = 0.0f;
  float maxY = 0.0f;
  float minY = 0.0f;
  float halfWidth = 0.0f;   // half the visible world width
  float halfHeight = 0.0f;
  bool lockX = false;  // the view is wider than "BG": x stays on its centre
  bool lockY = false;
  bool cinematic = false;      // a script drives the camera
  bool arrived = false;        // the scripted pan reached its target
  bool holdAndReturn = false;  // a tour: hold holdTime, come back, give control back
  // There is a "BG" to stay inside. Without one nothing is clamped.
  bool hasBounds = false;

 private:
  Transform* Own() const;
  PlayerBehaviour* PlayerScript() const;
  // The body under control: the hero, or "Player_Clone" (null when absent).
  GameObject* ControlledBody() const;
};
