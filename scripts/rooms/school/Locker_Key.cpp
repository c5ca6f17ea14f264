// Locker_Key: shut, opened, empty.
#include "scripts/rooms/school/Locker_Key.h"

#include <json/value.h>

#include "objects/GameObject.h"
#include "objects/Transform.h"
#include "scripts/kit/Cast.h"
#include "scripts/narrative/TextManager.h"
#include "scripts/player/PlayerBehaviour.h"
#include "scripts/kit/Partner.h"
#include "scripts/rooms/school/School_Data.h"
#include "sound/SoundComponent.h"

namespace {
constexpr const char* kUnit = "Locker_Key";
}

// Used by the first opening and by later looks; without a SoundComponent the locker works
// silently.
void Locker_Key::PlayOpen() {
  if (SoundComponent* sound = owner->FindComponent<SoundComponent>()) sound->PlaySound("LockerOpen.wav");
}

void Locker_Key::RunEvent() {
  TextManager* text = FindPartnerScript<TextManager>(textManager_, "Text Manager", once_, kUnit, "no line is shown");
  if (opened) {
    PlayOpen();
    if (text) text->ShowString(kEmptyLine);
    return;
  }
  School_Data* record = FindPartnerScript<School_Data>(record_, "School_Data", once_, kUnit, "the locker stays shut");
  // A missing record counts as no key, as && stops before itemTaken is read. Past the return
  // below, record is therefore not null and can be used unchecked.
  opened = record && record->itemTaken;
  if (!opened) {
    if (text) text->ShowText("306");
    return;
  }
  if (auto* hero = FindPartnerScript<PlayerBehaviour>(player_, cast::kHero, once_, kUnit, "the hero keeps his controls"))
    hero->SetControllable(false);
  const glm::vec3& at = owner->GetComponent<Transform>()->position;
  // Kind 1 sets clueStage to 2 and shows the note's picture. opened is already true, so the next
  // run takes the empty branch.
  record->SetClueTarget(1, at.x, at.y);
  PlayOpen();
  if (text) text->ShowText("306 open");
}

void Locker_Key::Dump(Json::Value& fields) const { fields["opened"] = opened; }

void Locker_Key::Uses(NameUses& out) const {
  // Has to match the name in PlayOpen; a sound added there needs an entry here too.
  for (const char* sound : {"LockerOpen.wav"}) out.push_back({"sound", sound});
}
