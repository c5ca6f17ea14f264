// LibSomnel2_Switch: pressing and releasing a musical floor key.
#include "scripts/player/keys/LibSomnel2_Switch.h"

#include <json/value.h>

#include <iterator>

#include "graphics/SpriteRenderer.h"
#include "logic/Behaviour.h"
#include "objects/GameObject.h"
#include "objects/Level_Manager.h"
#include "scripts/kit/Cast.h"
#include "scripts/kit/LevelNames.h"
#include "scripts/kit/LevelRule.h"
#include "scripts/narrative/NameNumber.h"
#include "scripts/player/keys/KeyMelody.h"
#include "sound/SoundComponent.h"

namespace {

constexpr size_t kNumberAt = 6;  // "Switch" is six characters

// The dungeon's melody lock differs from the library's keys in three ways.
struct KeyRoomRule {
  LevelRule rule;
  const char* cloneOnly[2];  // keys only the clone sees and presses
  bool notePerKey;           // key k sounds note k + 1 (else each puzzle starts at note 1)
  bool keysRise;             // the last body stepping off lets the key up
};

// The first matching row; the library's keys are the rule everywhere else.
const KeyRoomRule kKeyRooms[] = {
    {LevelRule::Exact(levels::kDungeonAB), {"Switch1", "Switch4"}, true, false},
    {LevelRule::Every(), {nullptr, nullptr}, false, true},
};

const KeyRoomRule& RuleFor(const std::string& level) {
  for (const KeyRoomRule& row : kKeyRooms)
    if (row.rule.Matches(level)) return row;
  return kKeyRooms[std::size(kKeyRooms) - 1];
}

bool IsBody(const GameObject* other) { return cast::IsHeroOrClone(other); }
bool IsClone(const GameObject* other) { return cast::IsClone(other); }

}  // namespace

int LibSomnel2_Switch::FloorNote(const std::string& level, int key) {
  if (RuleFor(level).notePerKey) return key + 1;
  // The library's three puzzles (keys 0-1, 2-4, 5-10) each start again at note 1.
  const int within = key <= 1 ? key : key <= 4 ? key - 2 : key - 5;
  return within + 1;
}

KeyMelody* LibSomnel2_Switch::Puzzle() {
  auto* puzzle = dynamic_cast<KeyMelody*>(GetScript(manager));
  if (!puzzle) {
    reported_.Report("LevelManager", "Lib2_Switch", LevelSubject(),
                     "no \"LevelManager\" with a key puzzle; \"%s\" only sounds",
                     owner->name.c_str());
  }
  return puzzle;
}

void LibSomnel2_Switch::Start() {
  pressed = false;
  occupants = 0;
  SpriteRenderer* sprite = owner->FindComponent<SpriteRenderer>();
  restTexture = sprite ? sprite->GetName() : "";
  const std::optional<int> number = NameNumber::IntAt(owner->name, kNumberAt);
  keyIndex = number.value_or(-1);
  if (!number) {
    reported_.Report("name", "Lib2_Switch", LevelSubject(),
                     "\"%s\" has no key number after \"Switch\"; the key does nothing",
                     owner->name.c_str());
  }
  manager = FindObject("LevelManager");
  cloneOnly = false;
  const KeyRoomRule& rule = RuleFor(CurrentLevelName());
  for (const char* name : rule.cloneOnly) {
    if (name && owner->name == name) cloneOnly = true;
  }
  if (cloneOnly) {
    Clone_Visible_Base::Start();
    if (sprite) sprite->visible = false;
  }
}

void LibSomnel2_Switch::Update() {
  if (cloneOnly) Clone_Visible_Base::Update();
}

void LibSomnel2_Switch::OnCollisionEnter(GameObject* other) {
  if (!IsBody(other) || keyIndex < 0) return;
  if (cloneOnly && !IsClone(other)) return;
  ++occupants;
  if (pressed) return;
  if (SpriteRenderer* sprite = owner->FindComponent<SpriteRenderer>()) {
    sprite->SetTexture(restTexture.substr(0, 3) + "BtnAnim", true);
    sprite->play = false;
  }
  if (auto* sound = owner->FindComponent<SoundComponent>())
    sound->PlaySound("Note" + std::to_string(FloorNote(CurrentLevelName(), keyIndex)) + ".wav");
  pressed = true;
  if (KeyMelody* puzzle = Puzzle()) puzzle->Press(keyIndex);
}

void LibSomnel2_Switch::OnCollisionExit(GameObject* other) {
  if (!IsBody(other) || keyIndex < 0) return;
  if (cloneOnly && !IsClone(other)) return;
  if (occupants <= 0) return;
  --occupants;
  // A key the puzzle has already raised (a reset under someone's feet) is not let go
  // again: the stage it belongs to was not held.
  if (occupants == 0 && pressed && RuleFor(CurrentLevelName()).keysRise) {
    if (KeyMelody* puzzle = Puzzle()) puzzle->Release(keyIndex);
  }
}

void LibSomnel2_Switch::Raise() {
  if (SpriteRenderer* sprite = owner->FindComponent<SpriteRenderer>()) sprite->SetTexture(restTexture, false);
  pressed = false;
  occupants = 0;
}

void LibSomnel2_Switch::Dump(Json::Value& fields) const {
  fields["keyIndex"] = keyIndex;
  fields["pressed"] = pressed;
  fields["occupants"] = occupants;
  fields["cloneOnly"] = cloneOnly;
}

void LibSomnel2_Switch::Uses(NameUses& out) const {
  for (const char* sound : {"Note1.wav", "Note2.wav", "Note3.wav", "Note4.wav", "Note5.wav", "Note6.wav"}) out.push_back({"sound", sound});
}
