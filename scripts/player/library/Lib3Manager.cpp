// Lib3Manager: counting pulls, revealing books and opening the gate.
#include "scripts/player/library/Lib3Manager.h"

#include <json/value.h>

#include "engine/Trace.h"
#include "graphics/Camera.h"
#include "graphics/SpriteRenderer.h"
#include "logic/Behaviour.h"
#include "objects/GameObject.h"
#include "objects/Level_Manager.h"
#include "physics/RigidBody.h"
#include "scripts/kit/Cast.h"
#include "scripts/narrative/TextManager.h"
#include "scripts/player/PlayerBehaviour.h"
#include "scripts/rooms/library/Placement.h"
#include "sound/SoundComponent.h"

namespace {

// How many books turn red after pull n (1-based); the fourth pull opens the gate.
constexpr int kRevealed[] = {0, 2, 1, 2};
// Pulls 1 to 3 index kRevealed and reveal 2 + 1 + 2 = 5 books, which is all of Book_1 to Book_5.
// The limit must not exceed the length of kRevealed, because Pull reads the table for every lower
// count.
constexpr int kOpeningPull = 4;

// The remarks after the first, third and fifth wrong pull.
struct WrongRemark {
  // The exact value of wrongPulls that shows the text; the counts in between and after the last
  // entry show nothing.
  int at;
  const char* text;
};
constexpr WrongRemark kWrongRemarks[] = {
    {1, "Strange, the book seems to turn back into red."},
    {3, "There must be something that I am doing wrong"},
    {5, "Maybe I need to pull the books at the same time?"},
};

}  // namespace

void Lib3Manager::Start() {
  gate = FindObject("Gate");
  textManager = FindObject("Text Manager");
  blockage = FindObject("Blockage_Trigger");
  player = FindObject(cast::kHero);
  books.clear();
  // Numbering starts at 1 and stops before bookCount, so 6 gives Book_1 to Book_5. The order of
  // this list is the order in which the books turn red.
  for (int n = 1; n < bookCount; ++n) {
    const std::string name = "Book_" + std::to_string(n);
    if (GameObject* book = FindObject(name)) {
      books.push_back(book);
    } else {
      // A missing book leaves no gap in the list. Without Book_2, for example, the first pull
      // turns Book_1 and Book_3 red.
      reported_.Report(name, "Lib_3_Manager", LevelSubject(), "no object \"%s\"; left out",
                       name.c_str());
    }
  }
}

void Lib3Manager::PlayOwn(const char* sound) {
  if (auto* s = owner->FindComponent<SoundComponent>()) s->PlaySound(sound);
}

// Takes books from the front of the list, so successive calls continue where the last one stopped.
// It ends early when the list runs out, and a book without a sprite still uses up its turn.
void Lib3Manager::TurnRed(int count) {
  for (int i = 0; i < count && !books.empty(); ++i) {
    if (auto* sprite = books.front()->FindComponent<SpriteRenderer>()) sprite->SetTexture("lib-red", false);
    books.erase(books.begin());
  }
}

void Lib3Manager::Pull() {
  // Counted first, because the table and the opening pull are both 1-based.
  ++pulls;
  Trace("puzzle", "books pull " + std::to_string(pulls));
  if (pulls < kOpeningPull)
    TurnRed(kRevealed[pulls]);
  else
    OpenGate();
  PlayOwn("CorrectBook.wav");
}

void Lib3Manager::OpenGate() {
  if (auto* text = GetScript<TextManager>(textManager)) text->ShowString("Sounds like something has been moved");
  if (auto* camera = GetScript<Camera>(FindObject("Camera"))) {
    camera->snapToTarget = true;
    camera->PanTo(kTourSpeed, glm::vec3(kGateX, kGateY, 0.0f));
    camera->holdTime = kTourHold;
    camera->holdAndReturn = true;
    // The hero is held only when there is a camera to make the tour; without one he stays free to
    // move.
    if (auto* hero = GetScript<PlayerBehaviour>(player)) hero->movementEnabled = false;
  }
  // A gate without a RigidBody takes the same branch as a missing gate.
  if (RigidBody* body = gate ? gate->FindComponent<RigidBody>() : nullptr) {
    body->velocity.x = kGateSpeed;
    if (auto* s = gate->FindComponent<SoundComponent>()) s->PlaySound("CupboardShift.wav");
  } else {
    reported_.Report("Gate", "Lib_3_Manager", LevelSubject(), "no object \"Gate\"; no way opens");
  }
  // Done whether or not the gate could be moved.
  Placement::MoveBy(blockage, kBlockageAway, 0.0f);
}

void Lib3Manager::WrongPull() {
  ++wrongPulls;
  Trace("puzzle", "books wrong " + std::to_string(wrongPulls));
  for (const WrongRemark& remark : kWrongRemarks) {
    // Wrong pulls 2 and 4 match no entry and pass silently, as does everything from 6 on.
    if (remark.at != wrongPulls) continue;
    if (auto* text = GetScript<TextManager>(textManager)) text->ShowString(remark.text);
  }
}

void Lib3Manager::Dump(Json::Value& fields) const {
  fields["pulls"] = pulls;
  fields["wrongPulls"] = wrongPulls;
}

void Lib3Manager::Uses(NameUses& out) const {
  for (const char* sound : {"CorrectBook.wav", "CupboardShift.wav"})
    out.push_back({"sound", sound});
}
