// TeacherBehavior: the scripted walk.
#include "scripts/narrative/TeacherBehavior.h"

#include "graphics/SpriteRenderer.h"
#include "objects/GameObject.h"
#include "physics/BoxCollider.h"
#include "physics/RigidBody.h"

namespace {

// Turns one direction code per call into a push on her body and a matching sprite change. Pushes
// add up: three kLeft calls add -30 to velocity.x in total, and a later kUp leaves that x alone,
// so kStop is needed to clear the old motion. Repeating a direction skips SetTexture, because the
// sprite already has that name.
void Show(SpriteRenderer* sprite, const char* animation, bool flip) {
  if (sprite->GetName() != animation) sprite->SetTexture(animation, true);
  sprite->flipX = flip;
  sprite->loop = true;
  sprite->play = true;
}

}  // namespace

void TeacherBehavior::Walk(int direction) {
  SpriteRenderer* sprite = owner->GetComponent<SpriteRenderer>();
  RigidBody* body = owner->GetComponent<RigidBody>();
  switch (direction) {
    case kLeft:
      body->velocity.x -= kPush;
      Show(sprite, "teacher_side", true);
      break;
    case kRight:
      body->velocity.x += kPush;
      Show(sprite, "teacher_side", false);
      break;
    case kUp:
      body->velocity.y += kPush;
      Show(sprite, "teacher_back", false);
      break;
    case kDown:
      body->velocity.y -= kPush;
      Show(sprite, "teacher_front", false);
      break;
    case kStop:
    case kVanish:
      body->velocity = {0.0f, 0.0f};
      sprite->RestartAnimation();
      sprite->play = false;
      // kStop ends here with her body still active; kVanish shares the halt, then switches off
      // body, box and sprite, which no other case turns on again.
      if (direction == kStop) break;
      body->active = false;
      if (BoxCollider* box = owner->FindComponent<BoxCollider>()) box->active = false;
      sprite->visible = false;
      sprite->SetTexture("teacher_front", true);
      break;
    case kFaceFront:
      if (sprite->GetName() != "teacher_front") sprite->SetTexture("teacher_front", true);
      break;
    default:
      break;
  }
}
