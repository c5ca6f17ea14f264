// Lib_Book: the wanted book and the decoys.
#include "scripts/rooms/library/Lib_Book.h"

#include <json/value.h>

#include "graphics/SpriteRenderer.h"
#include "logic/Behaviour.h"
#include "objects/GameObject.h"
#include "objects/Level_Manager.h"
#include "objects/Transform.h"
#include "scripts/kit/Cast.h"
#include "scripts/narrative/TextManager.h"
#include "scripts/rooms/library/Lib_Data.h"

namespace {

// Lets the hero pull the wanted book from the shelf. RunEvent accepts the book only when Lib_Data
// says it was looked up, then advances that record, hides the book and starts the pull picture.
// Update waits for the text to close before turning the hero back to his normal animation.
SpriteRenderer* HeroSprite() {
  GameObject* hero = FindObject(cast::kHero);
  return hero ? hero->FindComponent<SpriteRenderer>() : nullptr;
}

}  // namespace

void Lib_Book::RunEvent() {
  Lib_Data* record = Lib_Data::Find();
  SpriteRenderer* own = owner->FindComponent<SpriteRenderer>();
  TextManager* text = FindTextManager();
  // True only with a sprite present, which the code after the check relies on.
  const bool wanted = own && own->GetName().find("green") != std::string::npos;
  if (!record || record->progress != Lib_Data::kLookedUp || !wanted) {
    if (text) text->ShowText("BookNotFound");
    return;
  }
  const glm::vec3& at = owner->GetComponent<Transform>()->position;
  record->BookProgress(Lib_Data::kBookFound, at.x, at.y);
  // From here a second use fails the check above and shows "BookNotFound".
  record->progress = Lib_Data::kFound;
  own->visible = false;
  // "Found" gives way to this line at once.
  if (text) text->ShowString(kThisIsIt);
  if (SpriteRenderer* hero = HeroSprite()) {
    hero->SetTexture("player_pull", true);
    hero->play = true;
    hero->loop = false;
  }
  pulling = true;
}

void Lib_Book::Update() {
  if (!pulling) return;
  TextManager* text = FindTextManager();
  // Without a text manager the pull ends at the next update.
  if (text && text->active) return;
  pulling = false;
  if (SpriteRenderer* hero = HeroSprite()) {
    hero->SetTexture("player_back", true);
    hero->loop = true;
  }
}

void Lib_Book::Dump(Json::Value& fields) const { fields["pulling"] = pulling; }
