// Teacher_Desk: the cage key.
#include "scripts/rooms/dream/Teacher_Desk.h"

#include "graphics/Emitter.h"
#include "logic/Behaviour.h"
#include "objects/GameObject.h"
#include "objects/Level_Manager.h"
#include "objects/Transform.h"
#include "scripts/kit/Cast.h"
#include "scripts/narrative/TextManager.h"
#include "scripts/player/PlayerBehaviour.h"
#include "scripts/rooms/dream/DreamRecord.h"
#include "scripts/rooms/school/School_Data.h"

namespace {

constexpr const char* kUnit = "Teacher_Desk";

}  // namespace

void Teacher_Desk::RunEvent() {
  School_Data* record = DreamRecord();
  if (!record)
    once_.Report("record", kUnit, LevelSubject(),
                 "no object \"School_Data_After\"; the desk acts as if no flag were set");
  // Laptop 2 is not asked for. Testing itemTaken here makes the key a single gift, since it is set
  // below on the first success.
  if (!record || !record->breakerTried || !record->laptop1Unplugged || record->itemTaken) {
    // This path shows no text, so control is handed back directly; the path with the key leaves
    // that call out.
    if (auto* hero = GetScript<PlayerBehaviour>(FindObject(cast::kHero))) hero->SetControllable(true);
    return;
  }
  if (auto* text = GetScript<TextManager>(FindObject("Text Manager"))) text->ShowString(kKeyFound);
  // Unlock_Cage tests this flag before it opens the cage.
  record->itemTaken = true;
  const glm::vec3& at = owner->GetComponent<Transform>()->position;
  // The desk's own position is passed with the key's kind, so a moved desk needs no change here.
  record->SetClueTarget(kCageKey, at.x, at.y);
  // A rate of zero stops new sparkles, matching a desk that has nothing more to give.
  if (Emitter* sparkle = owner->FindComponent<Emitter>()) sparkle->rate = 0.0f;
}
