// Lib_Data_Somnel: the key carried through the dream library.
#include "scripts/rooms/library/Lib_Data_Somnel.h"

#include <json/value.h>

#include "graphics/SpriteRenderer.h"
#include "logic/Behaviour.h"
#include "objects/GameObject.h"
#include "objects/Level_Manager.h"
#include "objects/Transform.h"
#include "scripts/kit/Cast.h"
#include "scripts/kit/RecordFields.h"
#include "scripts/narrative/EventManager.h"
#include "scripts/narrative/TextManager.h"
#include "scripts/player/PlayerBehaviour.h"
#include "scripts/rooms/library/Placement.h"
#include "scripts/rooms/school/Clue.h"
#include "scripts/kit/LevelNames.h"
#include "scripts/kit/Partner.h"

namespace {

// The slot the icon flies to (slot 0, top right, interface units).
constexpr float kSlotX = 800.0f;
// Clue::ShowItem computes the same place for slot 0: 800 - 0 * 260 = 800 across and 375 up. The
// two must agree, or the key would sit elsewhere after a level change than after its flight.
constexpr float kSlotY = 375.0f;
// Where the basement stairs are closed while the key is held, and where their exit goes.
constexpr float kStairsX = -1062.5f;
constexpr float kStairsY = -631.6f;
// Used for both coordinates, far from the stairs, to put the exit out of the hero's reach.
constexpr float kAway = -5000.0f;

}  // namespace

GameObject* Lib_Data_Somnel::Partner(GameObject*& cache, const char* name) {
  return FindPartner(cache, name, reported_, "Lib_Data_Somnel", "what needs it is left out");
}

Clue* Lib_Data_Somnel::ClueScript() { return GetScript<Clue>(Partner(clue, "Clue")); }

TextManager* Lib_Data_Somnel::Text() { return GetScript<TextManager>(Partner(textManager, "Text Manager")); }

// hasKey is not reset here: OnLevelStart may have run first and taken the key over.
void Lib_Data_Somnel::Start() {
  player = FindObject(cast::kHero);
  clue = FindObject("Clue");
  textManager = FindObject("Text Manager");
  eventManager = FindObject("Event Manager");
}

void Lib_Data_Somnel::OnLevelStart() {
  // Only a dream record carries the key: entering the dream from the waking library
  // starts without it.
  if (LEVELMANAGER) {
    if (auto* before = GetScript<Lib_Data_Somnel>(LEVELMANAGER->FindInPreviousLevel("Lib_Data"))) {
      if (before != this) hasKey = before->hasKey;
    }
  }
  if (auto* hero = GetScript<PlayerBehaviour>(Partner(player, cast::kHero))) hero->cloneAllowed = true;
  // The key's icon and the closed stairs are set up only on entering a level with the key; TakeKey
  // itself does not touch the stairs.
  if (!hasKey) return;
  ShowKeyIcon();
  CloseBasementStairs();
}

// Sets the icon straight into its slot at full size instead of calling ShowItem, so there is no
// growth, flight or sound for a key the hero already had.
void Lib_Data_Somnel::ShowKeyIcon() {
  GameObject* icon = Partner(clue, "Clue");
  if (!icon) return;
  if (auto* sprite = icon->FindComponent<SpriteRenderer>()) {
    sprite->SetTexture("key", false);
    sprite->visible = true;
  }
  if (auto* t = icon->FindComponent<Transform>()) {
    t->position.x = kSlotX;
    t->position.y = kSlotY;
    t->scale.x = t->scale.y = Clue::kIconSize;
  }
  // The frame is a separate object named after the icon, "ClueBG" for "Clue", and has to be placed
  // and scaled along with it.
  if (GameObject* frame = FindObject(icon->name + "BG")) {
    if (auto* sprite = frame->FindComponent<SpriteRenderer>()) sprite->visible = true;
    if (auto* t = frame->FindComponent<Transform>()) {
      t->position.x = kSlotX;
      t->position.y = kSlotY;
      t->scale.x = t->scale.y = Clue::kFrameSize;
    }
  }
}

void Lib_Data_Somnel::CloseBasementStairs() {
  if (CurrentLevelName() != levels::kLibrary1Somnel) return;
  // The trigger is moved onto the stairs while their exit is moved off, so the two swap roles.
  // MoveTo ignores a null object, so either may be absent.
  Placement::MoveTo(FindObject("Basement_Trigger"), kStairsX, kStairsY);
  Placement::MoveTo(FindObject("Room Exitor Library_basement"), kAway, kAway);
}

void Lib_Data_Somnel::TakeKey(float x, float y) {
  // Takes level coordinates; ShowItem turns them into screen ones.
  if (Clue* icon = ClueScript()) icon->ShowItem(false, 0, true, "key", x, y);
  if (TextManager* text = Text()) text->ShowText("GottenKey");
  hasKey = true;
}

void Lib_Data_Somnel::DropKey() {
  if (Clue* icon = ClueScript()) icon->HideItem();
  if (TextManager* text = Text()) text->ShowText("DroppedKey");
  // The next level's record copies this flag, so clearing it also keeps the icon from coming back
  // there.
  hasKey = false;
}

// Hides and clears like DropKey, but fires the "Ghost" event instead of showing the dropped-key
// text.
void Lib_Data_Somnel::KeyTakenByGhost() {
  if (Clue* icon = ClueScript()) icon->HideItem();
  hasKey = false;
  if (auto* events = GetScript<EventManager>(Partner(eventManager, "Event Manager")))
    events->TriggerEvent("Ghost");
}

void Lib_Data_Somnel::Dump(Json::Value& fields) const { fields["hasKey"] = hasKey; }

// Restores the flag alone; icon and stairs are not set here.
void Lib_Data_Somnel::Restore(const Json::Value& fields) { record::Take(fields, "hasKey", hasKey); }
