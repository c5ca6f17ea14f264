// Lib_Data: the book's progress through the waking library.
#include "scripts/rooms/library/Lib_Data.h"

#include <json/value.h>

#include "graphics/SpriteRenderer.h"
#include "logic/Behaviour.h"
#include "objects/GameObject.h"
#include "objects/Level_Manager.h"
#include "scripts/kit/Cast.h"
#include "scripts/kit/RecordFields.h"
#include "scripts/narrative/TextManager.h"
#include "scripts/player/PlayerBehaviour.h"
#include "scripts/rooms/school/Clue.h"
#include "scripts/kit/LevelNames.h"
#include "scripts/kit/Partner.h"

namespace {
// Keeps the count of how far the book quest has come and shows the shelf markers to match.
// OnLevelStart copies the count from the previous level's record and refreshes the markers; the
// book and computer scripts find the record through Find, call BookProgress for the display and
// then set progress themselves.
constexpr const char* kGreenMarker = "Book_Green_Event";
}  // namespace

GameObject* Lib_Data::Partner(GameObject*& cache, const char* name) {
  return FindPartner(cache, name, reported_, "Lib_Data", "what needs it is left out");
}

Lib_Data* Lib_Data::Find() { return GetScript<Lib_Data>(FindObject("Lib_Data")); }

void Lib_Data::CollectMarkers() {
  // Start and OnLevelStart both come here, in either order; the flag makes the search happen once,
  // even if it found nothing.
  if (collected_) return;
  collected_ = true;
  bookMarkers = FindObjects("Book_Event", false);
  // "Book_Green_Event" does not contain "Book_Event", so the search above misses it.
  if (GameObject* green = FindObject(kGreenMarker)) bookMarkers.push_back(green);
}

void Lib_Data::Start() {
  progress = kNothing;
  player = FindObject(cast::kHero);
  clue = FindObject("Clue");
  textManager = FindObject("Text Manager");
  if (auto* hero = GetScript<PlayerBehaviour>(player)) hero->cloneAllowed = false;
  CollectMarkers();
  for (GameObject* marker : bookMarkers)
    if (auto* sprite = marker->FindComponent<SpriteRenderer>()) sprite->visible = false;
}

void Lib_Data::OnLevelStart() {
  // Only a waking record carries the count: the dream's records hold the key instead.
  const std::string before = LEVELMANAGER ? LEVELMANAGER->PreviousLevelName() : "";
  if (LEVELMANAGER) {
    if (auto* record = GetScript<Lib_Data>(LEVELMANAGER->FindInPreviousLevel("Lib_Data"))) {
      if (record != this) progress = record->progress;
    }
  }
  // Coming back from the pause menu, the count is taken over but the markers stay as they are.
  if (before == levels::kPauseMenu) return;
  if (auto* hero = GetScript<PlayerBehaviour>(Partner(player, cast::kHero))) hero->cloneAllowed = false;
  ShowMarkers();
}

void Lib_Data::ShowMarkers() {
  CollectMarkers();
  for (GameObject* marker : bookMarkers) {
    auto* sprite = marker->FindComponent<SpriteRenderer>();
    if (!sprite) continue;
    // The green book travels with the hero once found; it is not on its shelf again.
    const bool carried = progress >= kFound && marker->name == kGreenMarker;
    // At progress 1 all markers show; at 2 or 3 all but the green one do.
    sprite->visible = progress > kNothing && !carried;
  }
}

// Only icon, text and markers change here; progress is left to the caller.
void Lib_Data::BookProgress(int kind, float x, float y) {
  auto* icon = GetScript<Clue>(Partner(clue, "Clue"));
  auto* text = GetScript<TextManager>(Partner(textManager, "Text Manager"));
  if (kind == kSearched) {
    if (icon) icon->ShowItem(false, 0, true, "LibraryClue", x, y);
    if (text) text->ShowText("Searched");
    // Uses the list as collected earlier by Start or OnLevelStart.
    for (GameObject* marker : bookMarkers)
      if (auto* sprite = marker->FindComponent<SpriteRenderer>()) sprite->visible = true;
    return;
  }
  if (icon) icon->ShowItem(false, 0, true, "BookClue", x, y);
  if (text) text->ShowText("Found");
}

void Lib_Data::Dump(Json::Value& fields) const { fields["progress"] = progress; }

void Lib_Data::Restore(const Json::Value& fields) { record::Take(fields, "progress", progress); }
