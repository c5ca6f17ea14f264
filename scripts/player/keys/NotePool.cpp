// NotePool: spawning and drifting the floor notes. The jitter draws from rand(), as
// everything random in the game does.
#include "scripts/player/keys/NotePool.h"

#include <cstdlib>

#include "graphics/SpriteRenderer.h"
#include "objects/GameObject.h"
#include "objects/Level_Manager.h"
#include "objects/Transform.h"

// Fills the slots that Spawn and Drift work on. Clearing first keeps a second call from listing a
// note twice, and objects without a sprite or a Transform are left out, which is why the other
// methods use both without a null check.
void NotePool::Collect() {
  notes_.clear();
  for (GameObject* note : FindObjects("Note", false)) {
    if (!note->FindComponent<SpriteRenderer>() || !note->FindComponent<Transform>()) continue;
    note->FindComponent<SpriteRenderer>()->visible = false;
    notes_.push_back({note, false});
  }
}

void NotePool::Spawn(const glm::vec4& colour, const glm::vec3& at) {
  if (notes_.empty()) return;
  Slot* chosen = nullptr;
  for (Slot& slot : notes_) {
    if (!slot.inUse) {
      chosen = &slot;
      break;
    }
  }
  float extra = 0.0f;
  // With no free slot the lowest alpha loses its place; the strict comparison keeps the earlier
  // slot on a tie, so 200, 90, 90 gives the second.
  if (!chosen) {
    chosen = &notes_.front();
    for (Slot& slot : notes_) {
      if (slot.note->FindComponent<SpriteRenderer>()->color.a <
          chosen->note->FindComponent<SpriteRenderer>()->color.a)
        chosen = &slot;
    }
    extra = kJump;
  }
  SpriteRenderer* sprite = chosen->note->FindComponent<SpriteRenderer>();
  // The colour's alpha also sets the note's life: from 255, at 5 a step, it is gone after 51
  // steps.
  sprite->color = colour;
  sprite->visible = true;
  Transform* t = chosen->note->FindComponent<Transform>();
  t->position.x = at.x + extra;
  t->position.y = at.y;
  t->position.z = at.z;
  chosen->inUse = true;
}

void NotePool::Drift() {
  for (Slot& slot : notes_) {
    if (!slot.inUse) continue;
    Transform* t = slot.note->FindComponent<Transform>();
    SpriteRenderer* sprite = slot.note->FindComponent<SpriteRenderer>();
    const int r = std::rand() % 10;
    // r / 2 is a whole-number division: 0 to 4 move y by 0, 0, -1, -1, -2 and 5 to 9 by 2, 2, 3,
    // 3, 4, so on average y grows by 1 a step.
    const int sign = r < 5 ? -1 : 1;
    t->position.x += kDrift;
    t->position.y += static_cast<float>(sign * (r / 2));
    sprite->color.a -= kFade;
    if (sprite->color.a <= 0.0f) {
      sprite->visible = false;
      slot.inUse = false;
    }
  }
}

int NotePool::InFlight() const {
  int n = 0;
  for (const Slot& slot : notes_) n += slot.inUse ? 1 : 0;
  return n;
}
