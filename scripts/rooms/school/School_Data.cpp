// School_Data: the record's journey from level to level, and the clue pictures.
#include "scripts/rooms/school/School_Data.h"

#include <iterator>
#include <json/value.h>

#include "engine/Diagnostic.h"
#include "graphics/SpriteRenderer.h"
#include "logic/Behaviour.h"
#include "objects/GameObject.h"
#include "objects/Level_Manager.h"
#include "scripts/kit/Cast.h"
#include "scripts/kit/LevelNames.h"
#include "scripts/kit/RecordFields.h"
#include "scripts/rooms/school/Clue.h"

namespace {

bool Contains(const std::string& s, const char* part) { return s.find(part) != std::string::npos; }

// What SetClueTarget shows, by kind.
struct ClueKindRow {
  const char* picture;
  int clueStage;  // -1: unchanged
};
// Indexed by SetClueTarget's kind, so the order matters: Flower_Key passes 0 and Locker_Key passes
// 1.
const ClueKindRow kClueKinds[] = {
    {"306_key", 1},
    {"clue_school_puzzle", 2},
    {"cage_key", -1},
};

constexpr const char* kDarkClassroom = levels::kClassRoomSomnelAfter;

School_Data* PreviousRecord(const char* objectName) {
  return LEVELMANAGER ? GetScript<School_Data>(LEVELMANAGER->FindInPreviousLevel(objectName))
                      : nullptr;
}

}  // namespace

void School_Data::Start() {
  const std::string& level = CurrentLevelName();
  // Both words must be in the name, so "School_Floor_1_After" still goes on to the resets.
  // Returning here also leaves player and clue as they were; SetClueTarget looks for clue itself
  // when it is null.
  if (Contains(level, "After") && Contains(level, "Basement")) return;
  clueStage = 0;
  itemTaken = false;
  player = FindObject(cast::kHero);
  clue = FindObject("Clue");
}

void School_Data::OnLevelStart() {
  // After a reset there is no previous level: nothing is copied.
  const std::string& level = CurrentLevelName();
  // The conditional makes a new string in either case, and the const reference keeps it alive to
  // the end of the method.
  const std::string& previousLevel = LEVELMANAGER ? LEVELMANAGER->PreviousLevelName() : "";
  School_Data* first = PreviousRecord("School_Data");
  School_Data* after = PreviousRecord("School_Data_After");
  // A first-visit record is copied only where this level has no "School_Data_After". Otherwise its
  // itemTaken, the flower key, would pass for the cage key.
  if (first && !FindObject("School_Data_After")) {
    clueStage = first->clueStage;
    itemTaken = first->itemTaken;
  } else if (after && (Contains(previousLevel, "After") || Contains(previousLevel, "Basement"))) {
    fromAfter = true;
    laptop1Unplugged = after->laptop1Unplugged;
    breakerTried = after->breakerTried;
    darkClassroomSeen = after->darkClassroomSeen;
    itemTaken = after->itemTaken;
    laptop2Unplugged = after->laptop2Unplugged;
    // With the breaker in and both laptops out, the classroom lights are back.
    if (level == kDarkClassroom && breakerTried && laptop1Unplugged && laptop2Unplugged) {
      if (GameObject* dark = FindObject("lightoff"))
        if (auto* sprite = dark->FindComponent<SpriteRenderer>()) sprite->visible = false;
    }
  }
  // Has to follow the copy above, which would overwrite it with the previous record's value.
  if (level == kDarkClassroom) darkClassroomSeen = true;
}

void School_Data::SetClueTarget(int kind, float x, float y) {
  // Guards the table index: kinds 0 to 2 pass, while -1 or 3 is reported and changes nothing.
  if (kind < 0 || kind >= static_cast<int>(std::size(kClueKinds))) {
    Diagnose("School_Data", "", "no clue picture of kind %d", kind);
    return;
  }
  const ClueKindRow& row = kClueKinds[kind];
  // Kind 2 has stage -1 and leaves clueStage alone. The others assign it outright, so kind 0 after
  // kind 1 takes it from 2 back to 1.
  if (row.clueStage >= 0) clueStage = row.clueStage;
  if (!clue) clue = FindObject("Clue");
  // Without a marker only the picture is lost; the stage is already recorded.
  if (auto* marker = GetScript<Clue>(clue)) marker->ShowItem(false, 0, true, row.picture, x, y);
}

void School_Data::Dump(Json::Value& fields) const {
  fields["fromAfter"] = fromAfter;
  fields["itemTaken"] = itemTaken;
  fields["laptop1Unplugged"] = laptop1Unplugged;
  fields["breakerTried"] = breakerTried;
  fields["darkClassroomSeen"] = darkClassroomSeen;
  fields["laptop2Unplugged"] = laptop2Unplugged;
  fields["clueStage"] = clueStage;
}

// Reads the same seven keys that Dump writes, so a new flag needs a line in both. The object
// pointers are not saved.
void School_Data::Restore(const Json::Value& fields) {
  record::Take(fields, "fromAfter", fromAfter);
  record::Take(fields, "itemTaken", itemTaken);
  record::Take(fields, "laptop1Unplugged", laptop1Unplugged);
  record::Take(fields, "breakerTried", breakerTried);
  record::Take(fields, "darkClassroomSeen", darkClassroomSeen);
  record::Take(fields, "laptop2Unplugged", laptop2Unplugged);
  record::Take(fields, "clueStage", clueStage);
}
