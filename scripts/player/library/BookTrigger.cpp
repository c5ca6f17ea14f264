// BookTrigger: pulling books alone and in pairs.
#include "scripts/player/library/BookTrigger.h"

#include <json/value.h>

#include "engine/InputSys.h"
#include "graphics/SpriteRenderer.h"
#include "logic/Behaviour.h"
#include "objects/GameObject.h"
#include "objects/Level_Manager.h"
#include "platform/Keys.h"
#include "scripts/kit/Cast.h"
#include "scripts/narrative/NameNumber.h"
#include "scripts/narrative/TextManager.h"
#include "scripts/player/PlayerBehaviour.h"
#include "scripts/player/library/Lib3Manager.h"

namespace {

// The picture is also the book's state: BookIsRed compares the sprite's name with this one, so a
// new texture name has to be changed here as well.
constexpr const char* kRed = "lib-red";
constexpr const char* kGrey = "lib-greybook";

bool IsBody(const GameObject* other) { return cast::IsHeroOrClone(other); }

}  // namespace

// The pairs must be listed both ways, since either spot may be the second one pulled. -1 marks a
// book that is pulled alone.
int BookTrigger::PartnerOf(int n) {
  switch (n) {
    case 1: return 2;
    case 2: return 1;
    case 4: return 5;
    case 5: return 4;
    default: return -1;
  }
}

Lib3Manager* BookTrigger::Manager() const { return GetScript<Lib3Manager>(manager); }

void BookTrigger::Start() {
  const std::optional<int> n = NameNumber::IntAt(owner->name, kNumberAt);
  if (!n) {
    reported_.Report("name", "BookTrigger", LevelSubject(),
                     "\"%s\" has no book number after \"Book_Trigger_\"; the spot does nothing",
                     owner->name.c_str());
  }
  // For "Book_Trigger_4" this finds "Book_4", and the partner below is "Book_Trigger_5".
  book = n ? FindObject("Book_" + std::to_string(*n)) : nullptr;
  manager = FindObject("Lib_Puzzal_Manager");
  textManager = FindObject("Text Manager");
  player = FindObject(cast::kHero);
  const int other = n ? PartnerOf(*n) : -1;
  partner = other >= 0 ? FindObject("Book_Trigger_" + std::to_string(other)) : nullptr;
  if (n && !book) {
    reported_.Report("book", "BookTrigger", LevelSubject(), "no \"Book_%d\" for \"%s\"", *n,
                     owner->name.c_str());
  }
}

void BookTrigger::SetBook(GameObject* which, const char* picture) {
  if (auto* sprite = which ? which->FindComponent<SpriteRenderer>() : nullptr) sprite->SetTexture(picture, false);
}

// False for a grey book, and also for a missing one or one without a sprite, so in those cases X
// never counts as a pull.
bool BookTrigger::BookIsRed() const {
  auto* sprite = book ? book->FindComponent<SpriteRenderer>() : nullptr;
  return sprite && sprite->GetName() == kRed;
}

void BookTrigger::OnCollisionEnter(GameObject* other) {
  if (IsBody(other)) ++occupants;
}

void BookTrigger::OnCollisionPersist(GameObject* other) {
  auto* hero = GetScript<PlayerBehaviour>(player);
  if (!hero || !other) return;
  // Hero and clone may both be touching the spot; only the contact of the one being steered may
  // answer the X.
  const bool steered = hero->controllingPlayer ? cast::IsHero(other) : cast::IsClone(other);
  if (!steered || !IsKeyReleased(keys::kKeyX)) return;
  auto* text = GetScript<TextManager>(textManager);
  auto* puller = other->FindComponent<SpriteRenderer>();
  if (!BookIsRed()) {
    if (!hero->controllable) {
      // Still posing after a pull: this X only ends the pose.
      hero->SetControllable(true);
      if (text) text->Close();
      if (puller && !savedAnimation.empty()) {
        puller->SetTexture(savedAnimation, true);
        puller->play = true;
        puller->loop = true;
      }
      return;
    }
    if (text) text->ShowString("The book won't budge!");
    if (Lib3Manager* m = Manager()) m->PlayOwn("WrongBook.wav");
    return;
  }
  // The line comes before the pull is counted, so that what the pull says (the gate
  // opening on the last one) is what stays on screen.
  if (text) text->ShowString("The book turned grey");
  auto* other_spot = GetScript<BookTrigger>(partner);
  // The first of a pair only sets pulled, and Update turns its book grey. The second finds the
  // partner's flag set and calls Pull once for both: two books, one count.
  if (partner) {
    pulled = true;
    if (other_spot && other_spot->pulled) {
      if (Lib3Manager* m = Manager()) m->Pull();
      SetBook(book, kGrey);
      SetBook(other_spot->book, kGrey);
      // Set on both spots, so that OnCollisionExit leaves them alone and neither book turns red
      // again when its puller walks off.
      done = other_spot->done = true;
    }
  } else {
    // A single book needs no flag: once it is grey, BookIsRed fails and it cannot be counted
    // twice.
    SetBook(book, kGrey);
    if (Lib3Manager* m = Manager()) m->Pull();
  }
  if (!puller) return;
  const bool clone = cast::IsClone(other);
  // Must be read before the pull picture replaces it; the X that ends the pose puts this animation
  // back.
  savedAnimation = puller->GetName();
  puller->SetTexture(clone ? "clone_pull" : "player_pull", true);
  puller->play = true;
  puller->loop = false;
  if (clone && text) text->SetPortrait("CloneFace");
}

void BookTrigger::OnCollisionExit(GameObject* other) {
  if (!IsBody(other) || done) return;
  if (occupants > 0) --occupants;
  // Only a half-done pair is undone, and only when the spot is empty: with two bodies on it, the
  // first to leave brings occupants to 1 and the book stays pulled.
  if (!partner || !pulled || occupants > 0) return;
  // Cleared along with the repaint, or Update would turn the book grey again on its next step.
  pulled = false;
  SetBook(book, kRed);
  if (Lib3Manager* m = Manager()) m->WrongPull();
}

void BookTrigger::Update() {
  if (pulled) SetBook(book, kGrey);
}

void BookTrigger::Dump(Json::Value& fields) const {
  fields["pulled"] = pulled;
  fields["done"] = done;
  fields["occupants"] = occupants;
}

void BookTrigger::Uses(NameUses& out) const {
  for (const char* sound : {"WrongBook.wav"}) out.push_back({"sound", sound});
}
