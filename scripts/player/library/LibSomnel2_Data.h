// Script "LibSomnel2_Data", on "LevelManager" of the dream reading room: its three
// floor-key puzzles, one per zone. Each puzzle is a row of stages, a stage the keys that
// must be held down together; the last stage slides a chair out of the next doorway.
// A key of the puzzle outside its stage, or letting go of a key of the stage, starts the
// puzzle again. The jukeboxes play each puzzle's stages as coloured notes.
#pragma once
#include <map>
#include <string>
#include <vector>

#include "engine/Diagnostic.h"
#include "logic/MonoBehaviour.h"
#include "scripts/player/keys/KeyMelody.h"
#include "scripts/player/keys/NotePool.h"

class GameObject;

class LibSomnel2_Data : public Script<LibSomnel2_Data>, public KeyMelody {
 public:
  static constexpr int kPuzzles = 3;
  static constexpr int kKeys = 11;
  static constexpr int kSolved = 3;  // state once every puzzle is solved

  void Start() override;
  // The sounds and music it plays by name, for the level check.
  void Uses(NameUses& out) const override;
  void Update() override;
  void Dump(Json::Value& fields) const override;

  void Press(int key) override;
  void Release(int key) override;
  std::vector<Stage> Melody(int jukebox) const override;
  glm::vec4 KeyColour(int key) const override;

  // The puzzle key belongs to, or -1.
  static int PuzzleOf(int key);

  int state = 0;  // the puzzle being solved, 0 to 2; 3 when all are solved
  GameObject* chair = nullptr;  // the chair the next solution moves; may be null
  // For each puzzle its stages in order; a stage maps each of its keys to "held".
  std::vector<std::vector<std::map<int, bool>>> puzzles;
  std::vector<std::vector<GameObject*>> keys;  // by puzzle; missing keys are null
  int stageIndex = 0;  // the stage being solved within the current puzzle

 private:
  void SpawnNote(int key);
  void ResetPuzzle();
  void SolvePuzzle();
  void RaiseKey(int key);
  GameObject* Key(int key) const;
  void PlayOwn(const char* sound);

  NotePool notes_;
  DiagnoseOnce reported_;
};
