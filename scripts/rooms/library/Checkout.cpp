// Checkout: scanning the book, and the counter at rest again.
#include "scripts/rooms/library/Checkout.h"

#include "graphics/SpriteRenderer.h"
#include "logic/Behaviour.h"
#include "objects/GameObject.h"
#include "objects/Level_Manager.h"
#include "objects/Transform.h"
#include "scripts/kit/Cast.h"
#include "scripts/narrative/Dialogue_Manager.h"
#include "scripts/narrative/TextManager.h"
#include "scripts/rooms/library/Placement.h"
#include "scripts/rooms/school/Clue.h"
#include "sound/SoundComponent.h"

namespace {

SpriteRenderer* SpriteOf(const char* name) {
  GameObject* object = FindObject(name);
  return object ? object->FindComponent<SpriteRenderer>() : nullptr;
}

// The visible icon is the only sign used here that the hero carries the book. A missing "Clue"
// object or sprite counts as carrying nothing.
bool IconShowing() {
  SpriteRenderer* icon = SpriteOf("Clue");
  return icon && icon->visible;
}

}  // namespace

void Checkout::RunEvent() {
  if (!IconShowing()) {
    if (TextManager* text = FindTextManager()) text->ShowString(kNothing);
    return;
  }
  if (auto* clue = GetScript<Clue>(FindObject("Clue"))) clue->HideItem();
  if (auto* sound = owner->FindComponent<SoundComponent>()) sound->PlaySound("Scan.wav");
  // Gives "lib-checkoutpc-ok", which Update later recognises as different from kIdle and changes
  // back.
  if (auto* own = owner->FindComponent<SpriteRenderer>()) own->SetTexture(std::string(kIdle) + "-ok", false);
  if (GameObject* book = FindObject("Book")) {
    if (auto* sprite = book->FindComponent<SpriteRenderer>()) sprite->visible = true;
    Transform* t = book->GetComponent<Transform>();
    // Only x is set, and the book keeps its own height. A computer at x = 100 puts the book at 55.
    t->position.x = owner->GetComponent<Transform>()->position.x + kBookOffset;
  }
  if (auto* dialogue = GetScript<Dialogue_Manager>(FindObject("Dialogue Manager")))
    dialogue->StartDialogue(1, false);
  // Moving the trigger away from the doorway is what silences the sensor. No flag in Detector
  // records the checkout.
  Placement::MoveTo(FindObject("Detector_Trigger"), -59.0f, -800.0f);
  if (SpriteRenderer* hero = SpriteOf(cast::kHero)) {
    hero->SetTexture("player_pull", true);
    hero->play = true;
    // The pull plays once instead of repeating. Update turns looping back on when the dialogue is
    // over.
    hero->loop = false;
  }
}

// Puts the counter back at rest on every step in which no icon shows and no dialogue runs. This
// also hides the book before any scan. While the dialogue runs, the early return keeps the book
// and the "-ok" screen in view.
void Checkout::Update() {
  if (IconShowing()) return;
  auto* dialogue = GetScript<Dialogue_Manager>(FindObject("Dialogue Manager"));
  if (dialogue && dialogue->running) return;
  if (SpriteRenderer* book = SpriteOf("Book")) book->visible = false;
  // The name check avoids setting the same texture again on every step.
  if (auto* own = owner->FindComponent<SpriteRenderer>(); own && own->GetName() != kIdle)
    own->SetTexture(kIdle, false);
  if (SpriteRenderer* hero = SpriteOf(cast::kHero)) hero->loop = true;
}

void Checkout::Uses(NameUses& out) const {
  for (const char* sound : {"Scan.wav"}) out.push_back({"sound", sound});
}
