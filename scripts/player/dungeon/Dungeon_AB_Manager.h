// The melody lock of the dungeon's first room ("DungeonAB_Manager", on "LevelManager"):
// five floor keys, some only the friend can see, must be stepped on in the jukebox's order.
// A key stays down until the melody starts again; a wrong key shows its note, then every
// key rises. The fifth right key opens "Door_Exit". The jukebox reads the melody from here.
#pragma once
#include "engine/Diagnostic.h"
#include "logic/MonoBehaviour.h"
#include "scripts/player/keys/KeyMelody.h"
#include "scripts/player/keys/NotePool.h"

class GameObject;

class Dungeon_AB_Manager : public Script<Dungeon_AB_Manager>, public KeyMelody {
 public:
  static constexpr int kKeys = 5;
  static constexpr int sequence[kKeys] = {2, 1, 3, 4, 0};
  // The first time the player must wait for the friend to fade before calling him again.
  static constexpr const char* kWaitLine = "The door is open! Before I can call my friend\nagain, his time has to run out.";

  void Start() override;
  void Update() override;
  void Dump(Json::Value& fields) const override;
  void Uses(NameUses& out) const override;

  void Press(int key) override;
  void Release(int) override {}  // a key stays down until the melody starts again
  std::vector<Stage> Melody(int jukebox) const override;
  glm::vec4 KeyColour(int key) const override;

  int pressCount = 0;
  bool matched[kKeys] = {false, false, false, false, false};
  bool solved = false;

 private:
  void Reset();
  void OpenDoor();
  void PlayOwn(const char* sound);

  NotePool notes_;
  DiagnoseOnce once_;
};
