// NPC: reading the patrol from the name, walking, turning, talking.
#include "scripts/narrative/NPC.h"

#include <json/value.h>

#include "engine/Diagnostic.h"
#include "graphics/SpriteRenderer.h"
#include "logic/Behaviour.h"
#include "objects/GameObject.h"
#include "objects/Level_Manager.h"
#include "objects/Transform.h"
#include "physics/RigidBody.h"
#include "scripts/kit/Cast.h"
#include "scripts/narrative/NameNumber.h"
#include "scripts/narrative/TextManager.h"

namespace {

int Opposite(int direction) {
  switch (direction) {
    case NPC::kLeft: return NPC::kRight;
    case NPC::kRight: return NPC::kLeft;
    case NPC::kDown: return NPC::kUp;
    default: return NPC::kDown;
  }
}

bool Horizontal(int direction) { return direction == NPC::kLeft || direction == NPC::kRight; }

// The view word after the first "_" of an animation name swapped for another
// ("npc_front" with 5 letters replaced by "back" gives "npc_back").
std::string Swapped(const std::string& name, size_t mark, size_t letters, const char* view) {
  // letters is the length of the old view word, 5 for "front", 4 for "back" or "side"; what
  // follows it is kept. mark must be a found position: npos + 1 wraps to 0 and would overwrite the
  // start of the name.
  std::string out = name;
  out.replace(mark + 1, letters, view);
  return out;
}

}  // namespace

void NPC::Start() {
  interaction = FindObject(owner->name + "_Interaction");
  textManager = FindObject("Text Manager");
  player = FindObject(cast::kHero);
  transform = owner->GetComponent<Transform>();
  SpriteRenderer* sprite = owner->GetComponent<SpriteRenderer>();

  // "npc_350" gives a patrol of 350 units; 0 is a valid length and makes a character that stands.
  const std::optional<float> length = NameNumber::FloatAfterFirst(owner->name, '_');
  valid = length.has_value();
  if (!valid) {
    Diagnose("NPC", LevelSubject(),
             "\"%s\" has no patrol distance after its first \"_\"; it does nothing",
             owner->name.c_str());
    return;
  }
  distance = *length;

  const std::string t = sprite->GetName();
  // Front, back and side view, in the order ShowFacing reads them. Each starts as the own picture,
  // so the view not replaced below is already right.
  animations = {t, t, t};
  const size_t mark = t.find('_');
  start = end = transform->position;
  if (t.find("_front") != std::string::npos) {
    // A front view walks down first: from y 500 with distance 350 the far end is y 150. x stays
    // equal in start and end, which Realign relies on.
    end.y = start.y - distance;
    direction = kDown;
    animations[1] = Swapped(t, mark, 5, "back");
    animations[2] = Swapped(t, mark, 5, "side");
  } else if (t.find("_back") != std::string::npos) {
    end.y = start.y + distance;
    direction = kUp;
    animations[0] = Swapped(t, mark, 4, "front");
    animations[2] = Swapped(t, mark, 4, "side");
  } else {
    // Any other picture counts as a side view, drawn facing right, so flipX tells the first
    // direction.
    direction = sprite->flipX ? kLeft : kRight;
    end.x = sprite->flipX ? start.x - distance : start.x + distance;
    if (mark == std::string::npos) {
      Diagnose("NPC", LevelSubject(),
               "the animation \"%s\" of \"%s\" has no \"_\"; it keeps it for every view", t.c_str(),
               owner->name.c_str());
    } else {
      animations[0] = Swapped(t, mark, 4, "front");
      animations[1] = Swapped(t, mark, 4, "back");
    }
  }
  goingBack = false;
  savedDirection = direction;
  speed = 12.0f;
  state = kWalking;
}

bool NPC::TextShowing() const {
  TextManager* text = GetScript<TextManager>(textManager);
  return text && text->active;
}

void NPC::Update() {
  if (!valid) return;
  SpriteRenderer* sprite = owner->GetComponent<SpriteRenderer>();
  // Text on screen stops the character even when it is not the one spoken to.
  if (TextShowing()) {
    ShowFacing();
    sprite->play = false;
    StopBody();
    return;
  }
  sprite->play = distance > 0.0f;
  ResumeAfterTalking();
  if (distance != 0.0f) Patrol();
}

void NPC::Patrol() {
  if (state == kTalking) return;
  CheckTurn();
  RigidBody* body = owner->GetComponent<RigidBody>();
  switch (direction) {
    case kLeft: body->velocity.x -= speed; break;
    case kRight: body->velocity.x += speed; break;
    case kDown: body->velocity.y -= speed; break;
    default: body->velocity.y += speed; break;
  }
  // The talk area walks with the character, just below its feet.
  if (interaction) {
    interaction->GetComponent<Transform>()->position = {transform->position.x,
                                                       transform->position.y - 74.0f, 1.0f};
  }
}

// goal is the end of the current leg. Passing it counts as reaching it: walking right to 450 and
// standing at 455, the character is put back on 450 and heads left.
void NPC::CheckTurn() {
  const glm::vec3& goal = goingBack ? start : end;
  glm::vec3& at = transform->position;
  bool reached = false;
  switch (direction) {
    case kLeft: reached = at.x <= goal.x; break;
    case kRight: reached = at.x >= goal.x; break;
    case kDown: reached = at.y <= goal.y; break;
    default: reached = at.y >= goal.y; break;
  }
  if (!reached) return;
  if (Horizontal(direction))
    at.x = goal.x;
  else
    at.y = goal.y;
  int next = Opposite(direction);
  // A sideways correction is over. goingBack is flipped here and again at the end, so it stays as
  // it was and the postponed leg goes on in savedDirection.
  if (state == kRealigning) {
    state = kWalking;
    goingBack = !goingBack;
    next = savedDirection;
  }
  direction = next;
  RigidBody* body = owner->GetComponent<RigidBody>();
  // The body is moved along with the transform and stopped, or it would keep the overshoot and the
  // old speed.
  body->position = {at.x, at.y};
  body->velocity = {0.0f, 0.0f};
  Realign();
  ShowFacing();
  goingBack = !goingBack;
}

// Looks at the axis across the walk, where start and end are equal. If the character was pushed
// off that line, the direction of the next leg is put in savedDirection and a correcting leg is
// walked first.
void NPC::Realign() {
  const glm::vec3& at = transform->position;
  int turn = direction;
  if (Horizontal(direction)) {
    if (end.y != at.y) turn = end.y > at.y ? kUp : kDown;
  } else if (end.x != at.x) {
    turn = end.x > at.x ? kRight : kLeft;
  }
  if (turn == direction) return;
  savedDirection = direction;
  direction = turn;
  state = kRealigning;
}

void NPC::StartTalking(GameObject* hero) {
  if (!valid) return;
  state = kTalking;
  FacePlayer(hero);
}

// Height is tested first: a hero 10 above and 100 to the left is faced upwards. Within 7.5 in
// height and 40 across, the last talkDirection stays.
void NPC::FacePlayer(GameObject* hero) {
  if (!hero) return;
  const glm::vec3& me = transform->position;
  const glm::vec3& them = hero->GetComponent<Transform>()->position;
  if (them.y > me.y + 7.5f)
    talkDirection = kUp;
  else if (them.y < me.y - 7.5f)
    talkDirection = kDown;
  else if (them.x < me.x - 40.0f)
    talkDirection = kLeft;
  else if (them.x > me.x + 40.0f)
    talkDirection = kRight;
}

void NPC::ShowFacing() {
  SpriteRenderer* sprite = owner->GetComponent<SpriteRenderer>();
  // Talking uses its own direction, so the patrol direction survives the talk.
  switch (state == kTalking ? talkDirection : direction) {
    case kLeft:
      sprite->flipX = true;
      sprite->SetTexture(animations[2], true);
      break;
    case kRight:
      sprite->flipX = false;
      sprite->SetTexture(animations[2], true);
      break;
    case kDown: sprite->SetTexture(animations[0], true); break;
    default: sprite->SetTexture(animations[1], true); break;
  }
}

// Update gets here once no text shows, which ends the talk; a character with distance 0 turns back
// to its first view and stands still.
void NPC::ResumeAfterTalking() {
  if (state != kTalking) return;
  SpriteRenderer* sprite = owner->GetComponent<SpriteRenderer>();
  if (TextShowing()) {
    if (sprite->play || distance == 0.0f) {
      ShowFacing();
      sprite->play = false;
      StopBody();
    }
    return;
  }
  state = kWalking;
  ShowFacing();
  sprite->play = distance != 0.0f;
}

void NPC::StopBody() {
  if (auto* body = owner->FindComponent<RigidBody>()) body->velocity = {0.0f, 0.0f};
}

void NPC::Dump(Json::Value& fields) const {
  fields["distance"] = distance;
  fields["direction"] = direction;
  fields["talkDirection"] = talkDirection;
  fields["goingBack"] = goingBack;
  fields["state"] = state;
}
