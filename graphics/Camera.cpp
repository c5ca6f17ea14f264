// Following, the body-switch glide, bounds, scripted pans and tours.
#include "graphics/Camera.h"

#include <cmath>
#include <glm/geometric.hpp>
#include <glm/vec2.hpp>
#include <json/value.h>

#include "engine/Diagnostic.h"
#include "graphics/SpriteRenderer.h"
#include "logic/Behaviour.h"
#include "objects/GameObject.h"
#include "objects/Level_Manager.h"
#include "objects/Transform.h"
#include "scripts/kit/Cast.h"
#include "scripts/player/PlayerBehaviour.h"
#include "sound/SoundComponent.h"

namespace {

Json::Value Vec3(const glm::vec3& v) { return Transform::Vec3Value(v); }

}  // namespace

Transform* Camera::Own() const { return owner->GetComponent<Transform>(); }

PlayerBehaviour* Camera::PlayerScript() const { return GetScript<PlayerBehaviour>(player); }

// Without a player script the hero counts as controlled. The result is null when the clone has
// control but is absent, and Update then ends the tour.
GameObject* Camera::ControlledBody() const {
  const PlayerBehaviour* ps = PlayerScript();
  return !ps || ps->controllingPlayer ? player : FindObject(cast::kClone);
}

void Camera::Start() {
  following = true;
  onClone = false;
  cinematic = false;
  arrived = false;
  holdAndReturn = false;
  nearCheck = false;
  focus = nullptr;
  panDivisor = 2.0f;
  panSpeed = 0.0f;
  holdTime = 0.0f;
  holdTimer = 0.0f;
  player = FindObject(cast::kHero);
  if (!player) return;

  const Transform* view = Own();
  halfWidth = view->scale.x / 2.0f;
  halfHeight = view->scale.y / 2.0f;
  GameObject* bg = FindObject("BG");
  hasBounds = bg != nullptr;
  if (!bg) {
    Diagnose("Camera", LevelSubject(), "no object \"BG\"; the view is not kept inside the room");
  } else {
    const Transform* room = bg->GetComponent<Transform>();
    bgPosition = room->position;
    const float bw = room->scale.x;
    const float bh = room->scale.y;
    minX = bgPosition.x - bw / 2.0f;
    maxX = bgPosition.x + bw / 2.0f;
    maxY = bgPosition.y + bh / 2.0f;
    minY = bgPosition.y - bh / 2.0f;
    // A view 1000 wide in a room 800 wide cannot satisfy both edges, so that axis is locked to the
    // room's centre instead of being clamped.
    lockX = view->scale.x > bw;
    lockY = view->scale.y > bh;
  }
  Follow();
}

// Runs one mode per call: following or gliding while cinematic is off, otherwise staying on focus
// or stepping a scripted pan. A tour goes out, holds, comes back and finishes in EndPan.
void Camera::Update() {
  Transform* view = Own();
  if (!cinematic) {
    if (!player) {
      view->position.x = 0.0f;
      view->position.y = 0.0f;
      return;
    }
    const PlayerBehaviour* ps = PlayerScript();
    const bool heroControlled = !ps || ps->controllingPlayer;
    const bool cloneOut = ps && ps->cloneActive;
    if (heroControlled) {
      // A glide interrupted by the clone's end finishes on the hero.
      if (!onClone && !following && !cloneOut) onClone = true;
      if (onClone) StepPan();
    } else if (!onClone) {
      StepPan();
    }
    // StepPan clears following until its glide arrives, so this call does nothing mid-glide and
    // puts the view on the new subject in the step that ends it.
    Follow();
    return;
  }
  if (focus) {
    Follow();
    return;
  }
  if (holdAndReturn) {
    // The equality is exact because the end of the hold assigns holdTime to holdTimer. It marks
    // the return trip, re-aimed each step since the body can move.
    if (holdTimer == holdTime) {
      GameObject* body = ControlledBody();
      if (!body) {
        // Nothing to come back to: the tour ends here.
        EndPan();
        holdTimer = holdTime;
        nearCheck = true;
        return;
      }
      PanTo(panSpeed, body->GetComponent<Transform>()->position);
    } else if (holdTimer == 0.0f) {
      PanTo(panSpeed, panTarget);
    }
  }
  if (!arrived) {
    StepPan();
    return;
  }
  // A plain pan stops here after arriving: cinematic and arrived remain set, and the camera stands
  // still until other code changes them.
  if (!holdAndReturn) return;
  // Arriving with the timer already full is the end of the return trip. Otherwise the hold grows
  // by a sixtieth of a second per call, whatever the frame time: a holdTime of 2 takes about 120
  // calls.
  if (holdTimer == holdTime) EndPan();
  else holdTimer += 0.016666668f;
  if (holdTimer >= holdTime) {
    // The return trip begins (right after EndPan too, which is why nearCheck stays set).
    holdTimer = holdTime;
    arrived = false;
    snapToTarget = false;
    nearCheck = true;
  }
}

void Camera::PanTo(float speed, const glm::vec3& target) {
  const Transform* view = Own();
  panTarget = target;
  panDirection = target - view->position;
  // Only x and y count. From (0, 0) to (300, 400) the distance is 500 and the direction (0.6,
  // 0.8); at speed 0 with divisor 2 the step is 250.
  panDistance = std::sqrt(panDirection.x * panDirection.x + panDirection.y * panDirection.y);
  panSpeed = speed != 0.0f ? speed : panDistance / panDivisor;
  // At distance 0 the division would give NaN; left undivided, x and y are already 0.
  if (panDistance != 0.0f) panDirection /= panDistance;
  cinematic = speed != 0.0f;
}

void Camera::StepPan() {
  Transform* view = Own();
  if (!cinematic) {
    // The automatic glide re-aims every step, so each step covers half of what is left.
    following = false;
    GameObject* other = onClone ? player : FindObject(cast::kClone);
    if (!other) return;  // no body to glide to: the camera stays where it is
    PanTo(0.0f, other->GetComponent<Transform>()->position);
  }
  // Saved before the move and the clamp, since HasArrived compares the final position with it.
  stepStart = view->position;
  const glm::vec2 step(panDirection.x * panSpeed, panDirection.y * panSpeed);
  // A fast scripted pan re-aimed every step can overshoot its target by more than the
  // arrival radius on both sides and swing round it for ever: a step that would carry
  // past the target and land outside the radius ends on the target instead.
  bool landed = false;
  if (cinematic) {
    const glm::vec2 toTarget(panTarget.x - view->position.x, panTarget.y - view->position.y);
    // The first test asks whether the step reaches beyond the target along the line to it. With 20
    // left, a step of 30 passes (600 > 400) and would end 10 beyond, so it lands on the target; a
    // step of 23 ends 3 beyond and is taken as it is.
    landed = glm::dot(step, toTarget) > glm::dot(toTarget, toTarget) &&
             glm::length(toTarget - step) > kArrivalRadius;
  }
  if (landed) {
    view->position.x = panTarget.x;
    view->position.y = panTarget.y;
  } else {
    view->position.x += step.x;
    view->position.y += step.y;
  }
  ClampToBounds();
  // panDistance is the distance before this step. With divisor 2, a glide starting 40 away is
  // aimed at 40, 20, 10 and 5, and arrives on the fourth step.
  if (!landed && !(panDistance <= kArrivalRadius) && !HasArrived()) return;
  if (!cinematic) {
    if (PlayerBehaviour* ps = PlayerScript()) ps->movementEnabled = true;
    following = true;
    onClone = !onClone;
    return;
  }
  if (snapToTarget) {
    view->position.x = panTarget.x;
    view->position.y = panTarget.y;
  }
  arrived = true;
}

bool Camera::HasArrived() const {
  const Transform* view = Own();
  if (view->position.x == stepStart.x && view->position.y == stepStart.y) return true;
  const float dy = panTarget.y - view->position.y;
  return nearCheck && -kNearBand <= dy && dy <= kNearBand;
}

void Camera::Follow() {
  if (!following) return;
  GameObject* subject = focus ? focus : onClone ? FindObject(cast::kClone) : player;
  if (!subject) return;  // an absent body: the camera stays where it is
  Transform* view = Own();
  const Transform* t = subject->GetComponent<Transform>();
  view->position.x = t->position.x;
  view->position.y = t->position.y;
  ClampToBounds();
}

void Camera::ClampToBounds() {
  if (snapToTarget || !hasBounds) return;
  glm::vec3& p = Own()->position;
  // The centre is kept half a view from each edge: with minX -800, maxX 800 and halfWidth 300, x
  // stays within -500 to 500.
  if (lockX) p.x = bgPosition.x;
  else if (p.x - halfWidth < minX) p.x = minX + halfWidth;
  else if (p.x + halfWidth > maxX) p.x = maxX - halfWidth;
  if (lockY) p.y = bgPosition.y;
  else if (p.y - halfHeight < minY) p.y = minY + halfHeight;
  else if (p.y + halfHeight > maxY) p.y = maxY - halfHeight;
}

void Camera::EndPan() {
  // Cleared before Follow runs, because ClampToBounds does nothing while it is set and the view
  // could be left outside the room.
  snapToTarget = false;
  nearCheck = false;
  cinematic = false;
  arrived = false;
  Follow();
  holdAndReturn = false;
  holdTime = 0.0f;
  holdTimer = 0.0f;
  PlayerBehaviour* ps = PlayerScript();
  if (!ps) return;
  ps->movementEnabled = true;
  ps->controllable = true;
  if (!ps->clone || !ps->cloneActive) return;
  ps->clone->GetComponent<SoundComponent>()->Resume();
  if (ps->cloneTimerObject) {
    SpriteRenderer* warning = ps->cloneTimerObject->GetComponent<SpriteRenderer>();
    if (warning->visible) warning->play = true;
  }
  if (ps->cloneTickObject) ps->cloneTickObject->GetComponent<SpriteRenderer>()->play = true;
}

void Camera::Dump(Json::Value& fields) const {
  fields["following"] = following;
  fields["onClone"] = onClone;
  fields["focus"] = focus ? focus->name : "";
  fields["panSpeed"] = panSpeed;
  fields["panDistance"] = panDistance;
  fields["panTarget"] = Vec3(panTarget);
  fields["snapToTarget"] = snapToTarget;
  fields["nearCheck"] = nearCheck;
  fields["holdTime"] = holdTime;
  fields["holdTimer"] = holdTimer;
  fields["cinematic"] = cinematic;
  fields["arrived"] = arrived;
  fields["holdAndReturn"] = holdAndReturn;
  fields["hasBounds"] = hasBounds;
  fields["lockX"] = lockX;
  fields["lockY"] = lockY;
}
