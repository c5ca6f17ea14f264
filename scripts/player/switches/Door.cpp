// Door: the final room's stages, bulbs, hints and opening.
#include "scripts/player/switches/Door.h"

#include <string>

#include "graphics/SpriteRenderer.h"
#include "objects/GameObject.h"
#include "physics/RigidBody.h"
#include "scripts/kit/Partner.h"
#include "scripts/rooms/school/School_Data.h"
#include "sound/SoundComponent.h"

// Fills the shared lock with three stages and three failure counters, and gives it the room's
// feedback. A solved stage lights its bulb pair, clearing the stages darkens all three pairs, and
// a failure advances the counter chosen by the current clue stage.
void Door::Start() {
  unit_ = "Door";
  SetUp({{2, 4}, {1}, {0, 3}}, kStages,
        {"Switch0", "Switch1", "Switch2", "Switch3", "Switch4"});
  bulbs_.fill(nullptr);
}

// Without the record the lock reads clue stage 0.
int Door::ClueStage() {
  School_Data* record = FindPartnerScript<School_Data>(record_, "School_Data", once_, unit_,
                                                       "the hints read clue stage 0");
  return record ? record->clueStage : 0;
}

int Door::CountFailure() {
  // The clue stage is read anew at each failure, so progress in the record changes which counter
  // and hints apply from the next failure on.
  const int clue = ClueStage();
  if (clue == 2) {
    const int n = ++failures[2];
    if (n == 8) ShowHint("Hint 12");
    if (n == 11) ShowHint("Hint 16");
    if (n == 15) ShowHint("Hint 20");
    return n;
  }
  if (clue == 1) {
    // Here the count is tested before it is raised: Hint 3 comes with the second failure at this
    // clue stage and Hint 4 with the fifth.
    if (failures[1] == 1) ShowHint("Hint 3");
    if (failures[1] == 4) ShowHint("Hint 4");
    return ++failures[1];
  }
  // Clue stage 0 and any value other than 1 or 2 end up here.
  const int n = ++failures[0];
  if (n == 3) ShowHint("Hint 1");
  return n;
}

void Door::LightPair(int pair, int cell) {
  for (int side = 0; side < 2; ++side) {
    const std::string name = std::string(side == 0 ? "Bulb Left " : "Bulb Right ") + std::to_string(pair);
    // Pairs sit side by side in the cache: pair 1 uses slot 2 for left and slot 3 for right.
    GameObject* bulb = FindPartner(bulbs_[2 * pair + side], name, once_, unit_, "that bulb stays as it is");
    if (SpriteRenderer* sprite = bulb ? bulb->FindComponent<SpriteRenderer>() : nullptr) sprite->SetFrame(cell);
  }
}

void Door::StageSolved(int solved) { LightPair(solved, 1); }

void Door::StagesCleared() {
  for (int pair = 0; pair < kStages; ++pair) LightPair(pair, 0);
}

void Door::Open() {
  if (SpriteRenderer* sprite = owner->FindComponent<SpriteRenderer>()) sprite->play = true;
  if (RigidBody* body = owner->FindComponent<RigidBody>()) body->ghost = true;
  if (SoundComponent* sound = owner->FindComponent<SoundComponent>()) sound->PlaySound("SlidingDoor.wav");
}

void Door::Uses(NameUses& out) const {
  for (const char* sound : {"SlidingDoor.wav"}) out.push_back({"sound", sound});
}
