// Dungeon_AB_Manager: the order of the keys, the reset and the door.
#include "scripts/player/dungeon/Dungeon_AB_Manager.h"

#include <json/value.h>
#include <string>

#include "engine/Trace.h"
#include "graphics/SpriteRenderer.h"
#include "logic/Behaviour.h"
#include "objects/GameObject.h"
#include "objects/Level_Manager.h"
#include "objects/Transform.h"
#include "physics/BoxCollider.h"
#include "physics/RigidBody.h"
#include "scripts/narrative/TextManager.h"
#include "scripts/player/keys/LibSomnel2_Switch.h"
#include "sound/SoundComponent.h"

namespace {

// Checks each key pressed against sequence at index pressCount, which is both the number of right
// keys so far and the next stage. A right key advances it, a wrong one sends everything back
// through Reset, and the fifth right one sets solved and opens the door. Melody and KeyColour read
// the same sequence and colour table, so what the jukebox is given cannot drift from what the lock
// accepts.
constexpr const char* kUnit = "DungeonAB_Manager";
constexpr const char* kDoor = "Door_Exit";

// Each key's note colour (R, G, B, A); the floor keys are tinted the same in the level.
const glm::vec4 kColours[Dungeon_AB_Manager::kKeys] = {
    {205, 83, 230, 255}, {168, 138, 67, 255}, {255, 152, 0, 255}, {139, 195, 74, 255}, {0, 188, 212, 255},
};

// Keys are found by name, "Switch0" to "Switch4", so the number in the name is the index used in
// sequence and kColours.
GameObject* Key(int key) { return FindObject("Switch" + std::to_string(key)); }

void TraceMelody(const std::string& what) { Trace("puzzle", "keys melody " + what); }

}  // namespace

void Dungeon_AB_Manager::Start() {
  pressCount = 0;
  solved = false;
  for (bool& m : matched) m = false;
  notes_.Collect();
  if (notes_.Empty())
    once_.Report("Note", kUnit, LevelSubject(), "no note objects; the keys show no notes");
}

void Dungeon_AB_Manager::Update() { notes_.Drift(); }

void Dungeon_AB_Manager::PlayOwn(const char* sound) {
  if (auto* s = owner->FindComponent<SoundComponent>()) s->PlaySound(sound);
}

void Dungeon_AB_Manager::Press(int key) {
  if (key < 0 || key >= kKeys) return;
  // The note comes before the solved and order checks, so a wrong key and a key pressed after
  // solving show theirs too.
  if (GameObject* object = Key(key)) notes_.Spawn(KeyColour(key), object->GetComponent<Transform>()->position);
  if (solved) return;
  // With sequence 2, 1, 3, 4, 0, pressing 2 and then 3 fails at stage 1. The wrong key never
  // counts as a new first key: even a misplaced 2 must be pressed again after the reset. The
  // solved check above keeps pressCount below kKeys here, so the index stays in range.
  if (sequence[pressCount] != key) {
    Reset();
    return;
  }
  matched[pressCount] = true;
  TraceMelody("stage " + std::to_string(pressCount));
  if (++pressCount < kKeys) return;
  solved = true;
  TraceMelody("solved");
  OpenDoor();
}

void Dungeon_AB_Manager::Reset() {
  // All five are raised, including the wrong key just pressed, so the melody can be started again
  // from any key.
  for (int k = 0; k < kKeys; ++k)
    if (auto* script = GetScript<LibSomnel2_Switch>(Key(k))) script->Raise();
  for (bool& m : matched) m = false;
  pressCount = 0;
  PlayOwn("Switch.wav");
  TraceMelody("reset");
}

void Dungeon_AB_Manager::OpenDoor() {
  GameObject* door = FindObject(kDoor);
  if (!door) {
    once_.Report(kDoor, kUnit, LevelSubject(), "no object \"%s\"; no door opens", kDoor);
    return;
  }
  if (SpriteRenderer* sprite = door->FindComponent<SpriteRenderer>()) {
    sprite->RestartAnimation();
    sprite->play = true;
  }
  // With the body and the box both switched off, the opened door no longer blocks the way.
  if (RigidBody* body = door->FindComponent<RigidBody>()) body->active = false;
  if (BoxCollider* box = door->FindComponent<BoxCollider>()) box->active = false;
  PlayOwn("SlidingDoor.wav");
  Trace("door", std::string("open ") + kDoor);
  if (auto* text = GetScript<TextManager>(FindObject("Text Manager"))) text->ShowString(kWaitLine);
}

std::vector<KeyMelody::Stage> Dungeon_AB_Manager::Melody(int jukebox) const {
  std::vector<Stage> melody;
  if (jukebox != 0) return melody;
  // Notes are numbered from 1 while keys count from 0, so sequence 2, 1, 3, 4, 0 is handed out as
  // notes 3, 2, 4, 5, 1.
  for (int k : sequence) melody.push_back(Stage{Note{kColours[k], k + 1}});
  return melody;
}

glm::vec4 Dungeon_AB_Manager::KeyColour(int key) const {
  return key >= 0 && key < kKeys ? kColours[key] : glm::vec4(255.0f);
}

void Dungeon_AB_Manager::Dump(Json::Value& fields) const {
  fields["pressCount"] = pressCount;
  Json::Value flags(Json::arrayValue);
  for (bool m : matched) flags.append(m);
  fields["matched"] = flags;
  fields["solved"] = solved;
  fields["notesInUse"] = notes_.InFlight();
}

void Dungeon_AB_Manager::Uses(NameUses& out) const {
  for (const char* sound : {"SlidingDoor.wav", "Switch.wav"}) out.push_back({"sound", sound});
}
