// Clue: showing, growing, flying and handing the marker on between levels.
#include "scripts/rooms/school/Clue.h"

#include <cmath>
#include <json/value.h>

#include "graphics/Emitter.h"
#include "graphics/SpriteRenderer.h"
#include "logic/Behaviour.h"
#include "objects/GameObject.h"
#include "objects/Level_Manager.h"
#include "objects/Transform.h"
#include "scripts/kit/Cast.h"
#include "scripts/kit/RecordFields.h"
#include "sound/SoundComponent.h"

namespace {

// One axis of the flight: a step, or onto the target once at most one step is left (a
// zero step is already there).
float Advance(float at, float goal, float by) {
  // With 2 units left and a step of 3 this returns the goal itself, not 1 past it. That exact
  // value is what lets Update test for arrival with ==.
  return std::fabs(goal - at) <= std::fabs(by) ? goal : at + by;
}

}  // namespace

GameObject* Clue::Frame() {
  // Looked up on first need, because OnLevelStart can ask for the frame before Start has run. A
  // failed search is tried again at the next call.
  if (!frame) frame = FindObject(owner->name + "BG");
  return frame;
}

SpriteRenderer* Clue::FrameSprite() {
  // Frame() fills the member, so it must be called before frame is read.
  return Frame() ? frame->FindComponent<SpriteRenderer>() : nullptr;
}

Transform* Clue::FrameTransform() { return Frame() ? frame->FindComponent<Transform>() : nullptr; }

Emitter* Clue::FrameEmitter() { return Frame() ? frame->FindComponent<Emitter>() : nullptr; }

void Clue::SetRate(float rate) {
  if (Emitter* e = FrameEmitter()) e->rate = rate;
}

// Icon and frame have different full sizes, so each gets its own scale; a missing frame is
// skipped.
void Clue::SetScales(float icon, float frameSize) {
  Transform* t = owner->GetComponent<Transform>();
  t->scale.x = t->scale.y = icon;
  if (Transform* f = FrameTransform()) f->scale.x = f->scale.y = frameSize;
}

void Clue::PlaceFrameOnIcon() {
  if (Transform* f = FrameTransform()) {
    const glm::vec3& at = owner->GetComponent<Transform>()->position;
    f->position.x = at.x;
    f->position.y = at.y;
  }
}

void Clue::Start() {
  frame = FindObject(owner->name + "BG");
  player = FindObject(cast::kHero);
  moving = false;
  target = {0.0f, 0.0f};
  name = owner->name;
  SetRate(0.0f);
  if (SpriteRenderer* sprite = FrameSprite()) {
    sprite->SetTexture("ClueBG", false);
    sprite->color = {255.0f, 255.0f, 255.0f, 255.0f};
  }
  pulsing = false;
  savedIconVisible = savedFrameVisible = false;
  savedRate = 0.0f;
  hidden = false;
}

// Starts the marker at the found spot and prepares its way to the slot; Update does the moving.
// With grow it begins at size zero and grows first, otherwise it has full size at once.
void Clue::ShowItem(bool isAnimation, int toSlot, bool grow, const std::string& picture,
                    float x, float y) {
  moving = true;
  pulsing = grow;
  slot = toSlot;
  // The marker lives in interface coordinates: the found spot as seen on screen.
  glm::vec2 at{x, y};
  if (GameObject* camera = FindObject("Camera")) {
    const glm::vec3& view = camera->GetComponent<Transform>()->position;
    // A spot at x = 500 with the camera at x = 300 becomes 200. Without a camera the coordinates
    // are used as given.
    at -= glm::vec2(view.x, view.y);
  }
  Transform* icon = owner->GetComponent<Transform>();
  icon->position.x = at.x;
  icon->position.y = at.y;
  PlaceFrameOnIcon();
  if (grow)
    SetScales(0.0f, 0.0f);
  else
    SetScales(kIconSize, kFrameSize);
  // Slots run leftwards from the right, 260 units apart: slot 0 is at x = 800, slot 1 at 540, slot
  // 2 at 280.
  target = {800.0f - static_cast<float>(toSlot) * 260.0f, 375.0f};
  const glm::vec2 way = target - at;
  const float length = std::sqrt(way.x * way.x + way.y * way.y);
  // The way is scaled to length 1 and then to the flight speed: a way of (300, 400) is 500 long
  // and gives (0.6, 0.8) times the speed. A start right on the target would divide by zero, so it
  // gets a zero step.
  step = length > 0.0f ? way / length * kFlightSpeed : glm::vec2(0.0f);

  SpriteRenderer* sprite = owner->GetComponent<SpriteRenderer>();
  sprite->SetTexture(picture, isAnimation);
  sprite->visible = true;
  // The frame stays hidden on the way; Update shows it on landing.
  if (SpriteRenderer* f = FrameSprite()) f->visible = false;
  SetRate(kFlyingRate);
  if (auto* sound = owner->FindComponent<SoundComponent>()) sound->PlaySound("ClueFound1.wav");
}

// Runs the marker through growing, a short rest and the flight. The early returns keep these
// apart, so one step never does two of them.
void Clue::Update() {
  // Freezes growth and flight during a scene; both go on from the same point once it is restored.
  if (hidden) return;
  Transform* icon = owner->GetComponent<Transform>();
  if (pulsing) {
    icon->scale.x += kGrowth;
    icon->scale.y += kGrowth;
    if (Transform* f = FrameTransform()) {
      f->scale.x += kGrowth;
      f->scale.y += kGrowth;
    }
    // Growth may step past the icon's full size. The frame grew by the same amount, so it is set
    // to its own full size here.
    if (icon->scale.x >= kIconSize) {
      pulsing = false;
      // Starts the rest, which lasts kSettleSteps updates before the flight.
      settle = 0;
      if (Transform* f = FrameTransform()) f->scale.x = f->scale.y = kFrameSize;
    }
    return;
  }
  if (settle < kSettleSteps) {
    ++settle;
    return;
  }
  if (!moving) return;
  // Each axis lands by itself; one that has arrived stays on its goal while the other finishes.
  icon->position.x = Advance(icon->position.x, target.x, step.x);
  icon->position.y = Advance(icon->position.y, target.y, step.y);
  PlaceFrameOnIcon();
  if (icon->position.x == target.x && icon->position.y == target.y) {
    moving = false;
    // The frame follows the icon, so it does not appear around a hidden one.
    if (SpriteRenderer* f = FrameSprite()) f->visible = owner->GetComponent<SpriteRenderer>()->visible;
    SetRate(0.0f);
  }
}

void Clue::HideItem() {
  owner->GetComponent<SpriteRenderer>()->visible = false;
  if (SpriteRenderer* f = FrameSprite()) f->visible = false;
  SetRate(0.0f);
  // Keeps Update from flying the hidden marker on to its slot.
  moving = false;
}

// Remembers what was showing so that RestoreAfterScene can bring it back. Call it once per
// restore: a second call would save the already hidden state over the real one.
void Clue::HideForScene() {
  SpriteRenderer* sprite = owner->GetComponent<SpriteRenderer>();
  SpriteRenderer* f = FrameSprite();
  Emitter* e = FrameEmitter();
  savedIconVisible = sprite->visible;
  savedFrameVisible = f && f->visible;
  savedRate = e ? e->rate : 0.0f;
  sprite->visible = false;
  if (f) f->visible = false;
  SetRate(0.0f);
  hidden = true;
}

void Clue::RestoreAfterScene() {
  // Without a hide before it, the saved values are not current and would switch off a visible
  // marker.
  if (!hidden) return;
  owner->GetComponent<SpriteRenderer>()->visible = savedIconVisible;
  if (SpriteRenderer* f = FrameSprite()) f->visible = savedFrameVisible;
  SetRate(savedRate);
  hidden = false;
}

void Clue::OnLevelStart() {
  // After a reset there is no previous level, and nothing to take over.
  auto* previous = GetScript<Clue>(LEVELMANAGER ? LEVELMANAGER->FindInPreviousLevel(owner->name)
                                                : nullptr);
  // Nothing to copy when the previous level had no such marker or the search returns this very
  // one.
  if (!previous || previous == this) return;
  GameObject* previousFrame = LEVELMANAGER->FindInPreviousLevel(owner->name + "BG");

  SpriteRenderer* icon = owner->GetComponent<SpriteRenderer>();
  const SpriteRenderer* theirIcon = previous->owner->GetComponent<SpriteRenderer>();
  // The sprite's name serves as its texture name, so the picture carries over without being stored
  // separately.
  icon->SetTexture(theirIcon->name, theirIcon->isAnimation);
  icon->visible = theirIcon->visible;
  // The marker is taken over as it is, growing or flying: a flight carries on in this
  // level and lands in its slot here.
  Transform* t = owner->GetComponent<Transform>();
  const Transform* theirs = previous->owner->GetComponent<Transform>();
  t->position.x = theirs->position.x;
  t->position.y = theirs->position.y;
  t->scale.x = theirs->scale.x;
  t->scale.y = theirs->scale.y;

  SpriteRenderer* f = FrameSprite();
  const SpriteRenderer* theirFrame =
      previousFrame ? previousFrame->FindComponent<SpriteRenderer>() : nullptr;
  // Copied only when both levels have a frame sprite; otherwise this level's frame stays as it is.
  if (f && theirFrame) {
    f->SetTexture(theirFrame->name, false);
    f->visible = theirFrame->visible;
  }
  Transform* ft = FrameTransform();
  const Transform* theirFt = previousFrame ? previousFrame->FindComponent<Transform>() : nullptr;
  if (ft && theirFt) {
    ft->position.x = theirFt->position.x;
    ft->position.y = theirFt->position.y;
    ft->scale.x = theirFt->scale.x;
    ft->scale.y = theirFt->scale.y;
  }
  const Emitter* theirEmitter = previousFrame ? previousFrame->FindComponent<Emitter>() : nullptr;
  // The trail of a flight under way goes on at the same rate; with no earlier emitter it is off.
  SetRate(theirEmitter ? theirEmitter->rate : 0.0f);
  // Target and step must come over together with the position copied above, since the step was
  // worked out for that very line of flight.
  target = previous->target;
  step = previous->step;
  slot = previous->slot;
  moving = previous->moving;
  pulsing = previous->pulsing;
  settle = previous->settle;
  // A scene's freeze is not taken over, so Update runs here from the start.
  hidden = false;
}

void Clue::Dump(Json::Value& fields) const {
  const SpriteRenderer* sprite = owner->FindComponent<SpriteRenderer>();
  fields["picture"] = sprite ? sprite->name : "";
  fields["visible"] = sprite && sprite->visible;
  fields["slot"] = slot;
  fields["moving"] = moving;
  fields["pulsing"] = pulsing;
  fields["hidden"] = hidden;
  fields["settle"] = settle;
  // Written as an array, x before y; Restore reads the pair back in that order.
  fields["target"].append(target.x);
  fields["target"].append(target.y);
  fields["step"].append(step.x);
  fields["step"].append(step.y);
}

// The picture, place and size come back with the object (ChapterProgress); these are the
// marker's motion.
void Clue::Restore(const Json::Value& fields) {
  record::Take(fields, "slot", slot);
  record::Take(fields, "moving", moving);
  record::Take(fields, "pulsing", pulsing);
  record::Take(fields, "hidden", hidden);
  record::Take(fields, "settle", settle);
  record::TakePair(fields, "target", target.x, target.y);
  record::TakePair(fields, "step", step.x, step.y);
}

void Clue::Uses(NameUses& out) const {
  for (const char* sound : {"ClueFound1.wav"}) out.push_back({"sound", sound});
}
