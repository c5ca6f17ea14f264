// Script "Jukebox" (an event), on "Jukebox<n>_Event": plays the melody of puzzle n of the
// room's key puzzle ("LevelManager") as notes rising from the jukebox, stage by stage, two
// side by side where two keys sound together. Jukebox 2 needs the batteries first.
#pragma once
#include <vector>

#include "engine/Diagnostic.h"
#include "logic/BaseEvent.h"
#include "logic/MonoBehaviour.h"
#include "scripts/player/keys/KeyMelody.h"

class GameObject;

class Jukebox : public Script<Jukebox, BaseEvent> {
 public:
  static constexpr int kNeedsBatteries = 2;
  // Said while jukebox kNeedsBatteries has none (laid out by the text-fit test).
  static constexpr const char* kBroken = "It won't play. The battery box\nat the back is empty.";
  static constexpr float kNoteSeconds = 1.0f;  // a note stands before it fades
  static constexpr float kFade = 10.0f;        // alpha lost per step while fading
  static constexpr float kDrift = 3.0f;        // units right per step
  static constexpr float kFirstX = 10.0f;      // note places relative to the jukebox
  static constexpr float kSecondX = 160.0f;
  static constexpr float kNoteY = 120.0f;

  void Start() override;
  void Update() override;
  void RunEvent() override;
  void Uses(NameUses& out) const override;
  void Dump(Json::Value& fields) const override;

  GameObject* firstNote = nullptr;   // "Clue1"; may be null
  GameObject* secondNote = nullptr;  // "Clue2"; may be null
  GameObject* player = nullptr;      // "Player"; may be null
  float timer = 0.0f;  // seconds the current notes have stood
  bool playing = false;
  GameObject* puzzleManager = nullptr;  // "LevelManager"; may be null
  int number = -1;      // the digit after "Jukebox"; -1 when the name has none
  int noteIndex = -1;   // the stage being played
  bool powered = true;
  bool cluePending = false;  // the batteries' icon hides when it first plays

 private:
  void NextNote();
  void ShowNote(GameObject* note, const KeyMelody::Note& n, float dx);
  KeyMelody* Melody();

  std::vector<KeyMelody::Stage> melody_;  // read when it starts playing
  DiagnoseOnce reported_;
};
