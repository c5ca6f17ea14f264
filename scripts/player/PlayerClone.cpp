// The clone half of PlayerBehaviour: the clone's spawn, the switch between the two
// bodies, its fifteen seconds and its despawn. Its walk shares the hero's (MoveClone in
// PlayerBehaviour.cpp).
#include "scripts/player/PlayerBehaviour.h"

#include "engine/Trace.h"
#include "graphics/Graphics.h"
#include "graphics/SpriteRenderer.h"
#include "logic/Behaviour.h"
#include "logic/LogicSystem.h"
#include "objects/GameObject.h"
#include "objects/Level_Manager.h"
#include "objects/Transform.h"
#include "physics/BoxCollider.h"
#include "physics/Physics.h"
#include "physics/RigidBody.h"
#include "scripts/kit/Cast.h"
#include "sound/SoundComponent.h"

void PlayerBehaviour::SetCloneDepth(float z) {
  Transform* t = clone->GetComponent<Transform>();
  if (t->position.z == z) return;
  t->position.z = z;
  if (GRAPHICS) GRAPHICS->SortDrawLists();
}

void PlayerBehaviour::CopyComponentsTo(GameObject* target) {
  for (Component* component : owner->components) {
    Component* copy = nullptr;
    if (component->ID == ComponentType::Behaviour) {
      // Scripts run right now: the copy joins the logic system after this step.
      auto* behaviour = static_cast<Behaviour*>(component->CloneDetached());
      if (behaviour->script) behaviour->script->owner = target;
      PENDING_BEHAVIOUR = behaviour;
      copy = behaviour;
    } else {
      // Sprites join the draw lists here; bodies and boxes are filed below.
      copy = component->Clone();
    }
    target->AddComponent(copy);
    if (component->ID == ComponentType::RigidBody && PHYSICS)
      PHYSICS->AddBody(static_cast<RigidBody*>(copy));
    if (component->ID == ComponentType::BoxCollider && PHYSICS)
      PHYSICS->AddCollider(static_cast<BoxCollider*>(copy));
  }
}

void PlayerBehaviour::SwitchControl() {
  controllingPlayer = !controllingPlayer;
  SpriteRenderer* sprite = OwnSprite();
  sprite->play = false;
  sprite->RestartAnimation();
  Transform* me = OwnTransform();
  // The controlled body is drawn in front of the other.
  const float towardsHero = controllingPlayer ? 0.1f : -0.1f;
  if (cloneActive && clone) {
    // Both stand still until the camera has reached the newly controlled body.
    movementEnabled = false;
    clone->GetComponent<Transform>()->position.z -= towardsHero;
    SpriteRenderer* cloneSprite = clone->GetComponent<SpriteRenderer>();
    cloneSprite->play = false;
    cloneSprite->RestartAnimation();
    clone->GetComponent<RigidBody>()->velocity = glm::vec2(0.0f);
    me->position.z += towardsHero;
    Trace("clone", "switch");
  } else {
    SpawnClone();
    me->position.z += 0.1f;
    clone->GetComponent<RigidBody>()->velocity = glm::vec2(0.0f);
  }
  OwnBody()->velocity = glm::vec2(0.0f);
}

void PlayerBehaviour::SpawnClone() {
  if (cloneActive) return;
  Transform* me = OwnTransform();
  BoxCollider* box = OwnBox();
  me->scale.x /= shrinkFactor;
  me->scale.y /= shrinkFactor;
  box->box.size /= shrinkFactor;
  const glm::vec2 here(me->position.x, me->position.y);
  if (!clone) {
    // Made once per level and kept: later spawns show the same object again.
    clone = CreateObject(cast::kClone);
    CopyComponentsTo(clone);
    RigidBody* body = clone->GetComponent<RigidBody>();
    body->position = here;
    body->previousPosition = here;
    clone->GetComponent<SpriteRenderer>()->SetTexture("clone_front", true);
    clone->GetComponent<BoxCollider>()->box.offset.y += colliderLift;
    SetCloneDepth(me->position.z + 0.05f);
    if (auto* copy = GetScript<PlayerBehaviour>(clone)) copy->frozen = true;
  } else {
    RigidBody* body = clone->GetComponent<RigidBody>();
    body->position = here;
    body->previousPosition = here;
    // The parked Transform would otherwise show the clone at the start position for the
    // frame drawn before the next physics step.
    Transform* t = clone->GetComponent<Transform>();
    t->position.x = here.x;
    t->position.y = here.y;
    for (Component* component : clone->components) component->active = true;
    SetCloneDepth(me->position.z);
  }
  // The appearing sound, then the ticking, which stays the component's channel.
  SoundComponent* voice = clone->GetComponent<SoundComponent>();
  voice->PlaySound("CloneSound1.wav");
  voice->PlaySound("clonetimer2.wav");
  SpriteRenderer* cloneSprite = clone->GetComponent<SpriteRenderer>();
  cloneSprite->visible = true;
  cloneSprite->play = false;
  cloneSprite->RestartAnimation();
  box->box.offset.y += colliderLift;
  cloneActive = true;
  if (SpriteRenderer* tick =
          PartnerSprite(cloneTickObject, "Clone_Tick", true, "the countdown is not shown")) {
    tick->visible = true;
    tick->play = true;
    PlaceTick();
  }
  Trace("clone", "spawn");
}

void PlayerBehaviour::PlaceTick() {
  GameObject* tick = Partner(cloneTickObject, "Clone_Tick", true, "the countdown is not shown");
  if (!tick) return;
  const Transform* over = controllingPlayer || !clone ? OwnTransform()
                                                      : clone->GetComponent<Transform>();
  tick->GetComponent<Transform>()->position =
      glm::vec3(over->position.x, over->position.y + 80.0f, over->position.z + 1.0f);
}

void PlayerBehaviour::StepCloneTimer() {
  // Only walking time counts: not while the camera glides between the two, nor during
  // a room exit.
  if (movementEnabled) cloneTime += kFixedStep;
  const float remaining = cloneDuration - cloneTime;
  SpriteRenderer* cloneSprite = clone->GetComponent<SpriteRenderer>();
  // The ticking rises in pitch every step of the last five seconds.
  if (remaining < 5.0f) clone->GetComponent<SoundComponent>()->ShiftFrequency(50.0f);
  if (remaining < 3.0f) {
    OwnSound()->ShiftFrequency(50.0f);
    if (SpriteRenderer* warning =
            PartnerSprite(cloneTimerObject, "Clone Timer", true, "no last-seconds warning")) {
      warning->play = true;
      warning->visible = true;
    }
    cloneSprite->color.a = remaining * 255.0f / 3.0f;
  }
  if (SpriteRenderer* tick =
          PartnerSprite(cloneTickObject, "Clone_Tick", true, "the countdown is not shown")) {
    PlaceTick();
    tick->color.a = cloneSprite->color.a;
  }
  if (cloneTime >= cloneDuration) DespawnClone();
}

void PlayerBehaviour::DespawnClone() {
  if (!cloneActive || !clone) return;
  cloneActive = false;
  Transform* me = OwnTransform();
  BoxCollider* box = OwnBox();
  me->scale.x *= shrinkFactor;
  me->scale.y *= shrinkFactor;
  box->box.size *= shrinkFactor;
  box->colliding = false;
  // Parked at the hero's start, switched off whole: neither drawn, tested nor run.
  clone->GetComponent<Transform>()->position = homePosition;
  RigidBody* body = clone->GetComponent<RigidBody>();
  body->position = glm::vec2(homePosition.x, homePosition.y);
  body->velocity = glm::vec2(0.0f);
  for (Component* component : clone->components) component->active = false;
  cloneTime = 0.0f;
  controllingPlayer = true;
  clone->GetComponent<SpriteRenderer>()->color.a = 255.0f;
  box->box.offset.y -= colliderLift;
  if (SpriteRenderer* warning =
          PartnerSprite(cloneTimerObject, "Clone Timer", true, "no last-seconds warning")) {
    warning->play = false;
    warning->visible = false;
  }
  if (SpriteRenderer* tick =
          PartnerSprite(cloneTickObject, "Clone_Tick", true, "the countdown is not shown")) {
    tick->visible = false;
    tick->play = false;
    tick->RestartAnimation();
    SoundComponent* voice = clone->GetComponent<SoundComponent>();
    voice->Stop();
    voice->PlaySound("CloneSound1.wav");
  }
  Trace("clone", "despawn");
}

void PlayerBehaviour::CancelClone() {
  if (!cloneActive || !clone) return;
  SoundComponent* voice = clone->GetComponent<SoundComponent>();
  voice->Stop();
  voice->PlaySound("CloneSound1.wav");
  DespawnClone();
}
