// Laptop_Event: the "no class" / "class" choice and the already-unplugged remark.
#include "scripts/rooms/dream/Laptop_Event.h"

#include <string>

#include "graphics/SpriteRenderer.h"
#include "logic/Behaviour.h"
#include "objects/GameObject.h"
#include "objects/Level_Manager.h"
#include "scripts/kit/LevelNames.h"
#include "scripts/kit/LevelRule.h"
#include "scripts/narrative/TextManager.h"
#include "scripts/rooms/dream/DreamRecord.h"
#include "scripts/rooms/school/School_Data.h"

namespace {

constexpr const char* kUnit = "Laptop_Event";
const LevelRule kFirstLaptop = LevelRule::Exact(levels::kSchoolFloor1After);


}  // namespace

void Laptop_Event::RunEvent() {
  TextManager* text = GetScript<TextManager>(FindObject("Text Manager"));
  School_Data* record = DreamRecord();
  const std::string& level = CurrentLevelName();
  if (!record)
    once_.Report("record", kUnit, LevelSubject(level),
                 "no object \"School_Data_After\"; the laptop acts as if no flag were set");
  bool* unplugged = nullptr;
  // The pointer selects this floor's flag once, so the test and the write below cannot end up on
  // different laptops. It stays null without a record.
  if (record) unplugged = kFirstLaptop.Matches(level) ? &record->laptop1Unplugged : &record->laptop2Unplugged;
  // Tested before the breaker conditions, so a laptop already out gets its remark whatever the
  // other flags say.
  if (unplugged && *unplugged) {
    if (text) text->ShowString(kAlreadyUnplugged);
    return;
  }
  // Both discoveries are needed, in either order. A null record also leaves here, which is what
  // makes writing through the pointer below valid.
  if (!record || !record->breakerTried || !record->darkClassroomSeen) {
    if (text) text->ShowText("no class");
    return;
  }
  // From here on the laptop counts as unplugged. For laptop 1 that flag is what lets the breaker
  // hold and the desk give its key.
  if (text) text->ShowText("class");
  *unplugged = true;
  if (SpriteRenderer* sprite = owner->FindComponent<SpriteRenderer>()) sprite->SetTexture("LaptopPlug", false);
  for (int i = 0; i < kSparks; ++i) {
    const std::string name = "Spark" + std::to_string(i);
    GameObject* spark = FindObject(name);
    if (!spark) {
      // The name is the report key, so "Spark0" and "Spark2" missing give two separate reports,
      // and the loop still hides "Spark1".
      once_.Report(name, kUnit, LevelSubject(level), "no object \"%s\"; nothing to hide",
                   name.c_str());
      continue;
    }
    if (SpriteRenderer* sprite = spark->FindComponent<SpriteRenderer>()) sprite->visible = false;
  }
}
