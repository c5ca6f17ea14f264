// LibSomnel2_Data: the stages, the resets and the chairs of the three key puzzles.
#include "scripts/player/library/LibSomnel2_Data.h"

#include <json/value.h>

#include "engine/Trace.h"
#include "logic/Behaviour.h"
#include "objects/GameObject.h"
#include "objects/Level_Manager.h"
#include "objects/Transform.h"
#include "physics/RigidBody.h"
#include "scripts/player/keys/LibSomnel2_Switch.h"
#include "scripts/rooms/library/Placement.h"
#include "sound/SoundComponent.h"

namespace {

// The stages of each puzzle, in order; keys are numbered by their "Switch<k>" names.
const std::vector<std::vector<std::vector<int>>> kStages = {
    {{0}, {1}},
    {{2, 4}, {3}},
    {{8}, {7, 10}, {5, 6}, {9}},
};

// What each solution moves: the chair pushed out of its doorway (units per second),
// and the walk-in remark in front of it, which goes out of the way.
struct Solution {
  // Looked up by name, one solution ahead of its use; see SolvePuzzle.
  const char* chair;
  float vx;
  float vy;
  const char* blockage;
};
// Indexed by state, so the rows must keep the order of kStages.
const Solution kSolutions[LibSomnel2_Data::kPuzzles] = {
    {"Chair_2", -1000.0f, 0.0f, "Blockage_Trigger0"},
    {"Chair_3", 0.0f, 1000.0f, "Blockage_Trigger1"},
    {"Chair_5", -1000.0f, 0.0f, "Blockage_Trigger2"},
};
constexpr float kBlockageAway = -5000.0f;

// Each key's note colour (R, G, B; alpha 255) and the sound its note makes on a jukebox.
const glm::vec4 kPalette[LibSomnel2_Data::kKeys] = {
    {139, 195, 74, 255}, {205, 83, 230, 255},  {255, 152, 0, 255}, {0, 188, 212, 255},
    {255, 203, 163, 255}, {0, 188, 212, 255},  {139, 195, 74, 255}, {205, 83, 230, 255},
    {255, 152, 0, 255},  {255, 203, 163, 255}, {168, 138, 67, 255},
};
// Indexed by key number, like kPalette; keys may share a sound, as 0, 2 and 8 do.
const int kNoteSounds[LibSomnel2_Data::kKeys] = {1, 2, 1, 3, 2, 4, 3, 6, 1, 2, 5};

void TracePuzzle(int puzzle, const std::string& what) {
  Trace("puzzle", "keys " + std::to_string(puzzle) + " " + what);
}

}  // namespace

// Searches kStages, which makes that table the single source of which key belongs where. Key 7 is
// found in the second stage of puzzle 2, so the result is 2; a key in no stage gives -1.
int LibSomnel2_Data::PuzzleOf(int key) {
  for (int p = 0; p < kPuzzles; ++p)
    for (const auto& stage : kStages[p])
      for (int k : stage)
        if (k == key) return p;
  return -1;
}

void LibSomnel2_Data::Start() {
  stageIndex = 0;
  state = 0;
  // Only the first chair is fetched here; each solution fetches the one after it.
  chair = FindObject(kSolutions[0].chair);
  puzzles.clear();
  keys.clear();
  for (int p = 0; p < kPuzzles; ++p) {
    std::vector<std::map<int, bool>> stages;
    std::vector<GameObject*> objects;
    for (const auto& stage : kStages[p]) {
      std::map<int, bool> held;
      // Every key starts as not held. The map's keys also define the stage: Press and Release ask
      // whether a key is in it.
      for (int k : stage) held[k] = false;
      stages.push_back(held);
    }
    for (int k = 0; k < kKeys; ++k) {
      // Collects a puzzle's keys in rising number whatever their stage, so puzzle 2 lists 5 to 10.
      // ResetPuzzle can then raise them all without walking the stages.
      if (PuzzleOf(k) != p) continue;
      const std::string name = "Switch" + std::to_string(k);
      GameObject* object = FindObject(name);
      if (!object) {
        reported_.Report(name, "LibSomnel2_Data", LevelSubject(), "no object \"%s\"", name.c_str());
      }
      objects.push_back(object);
    }
    puzzles.push_back(stages);
    keys.push_back(objects);
  }
  notes_.Collect();
  if (notes_.Empty()) {
    reported_.Report("Note", "LibSomnel2_Data", LevelSubject(),
                     "no note objects; the keys show no notes");
  }
}

void LibSomnel2_Data::Update() { notes_.Drift(); }

GameObject* LibSomnel2_Data::Key(int key) const {
  const int p = PuzzleOf(key);
  // Also covers a call made before Start has filled the lists.
  if (p < 0 || p >= static_cast<int>(keys.size())) return nullptr;
  // Matches by name, because a key's place in its puzzle's list is not its number: key 5 is the
  // first entry of puzzle 2.
  for (GameObject* object : keys[p])
    if (object && object->name == "Switch" + std::to_string(key)) return object;
  return nullptr;
}

void LibSomnel2_Data::PlayOwn(const char* sound) {
  if (auto* s = owner->FindComponent<SoundComponent>()) s->PlaySound(sound);
}

void LibSomnel2_Data::SpawnNote(int key) {
  GameObject* object = Key(key);
  if (!object) return;
  notes_.Spawn(KeyColour(key), object->GetComponent<Transform>()->position);
}

// In puzzle 1, with stages {2, 4} and {3}, pressing 2 marks it and waits for 4. Pressing 4
// completes the stage and moves stageIndex to 1, and pressing 3 then solves the puzzle. Within a
// stage the order of the keys does not matter.
void LibSomnel2_Data::Press(int key) {
  // After the last solution state equals the number of puzzles, so this keeps puzzles[state] in
  // range and silences the keys.
  if (state >= static_cast<int>(puzzles.size())) return;
  SpawnNote(key);
  if (PuzzleOf(key) != state) return;  // keys of later puzzles only sound
  std::map<int, bool>& stage = puzzles[state][stageIndex];
  auto found = stage.find(key);
  // Only the current stage is searched, so a key from a finished stage counts as wrong too if it
  // is pressed again.
  if (found == stage.end()) {
    ResetPuzzle();
    return;
  }
  found->second = true;
  for (const auto& entry : stage)
    if (!entry.second) return;
  TracePuzzle(state, "stage " + std::to_string(stageIndex));
  if (stageIndex + 1 >= static_cast<int>(puzzles[state].size()))
    SolvePuzzle();
  else
    ++stageIndex;
}

// What letting go means depends on the key's puzzle: a later one raises the key at once, an
// earlier one is ignored so its keys stay as they are, and the current one may start over.
void LibSomnel2_Data::Release(int key) {
  if (state >= static_cast<int>(puzzles.size())) return;
  const int p = PuzzleOf(key);
  if (p > state) {
    RaiseKey(key);
    return;
  }
  if (p != state) return;
  // Only the stage being solved must stay held; finished stages stay down.
  if (puzzles[state][stageIndex].count(key)) ResetPuzzle();
}

void LibSomnel2_Data::RaiseKey(int key) {
  if (auto* script = GetScript<LibSomnel2_Switch>(Key(key))) script->Raise();
}

// Clears the held flags of every stage and raises every key of the puzzle, including the one that
// caused the reset. Flags and keys must be reset together, or a key could look down while counting
// as not held.
void LibSomnel2_Data::ResetPuzzle() {
  for (auto& stage : puzzles[state])
    for (auto& entry : stage) entry.second = false;
  for (GameObject* object : keys[state])
    if (auto* script = GetScript<LibSomnel2_Switch>(object)) script->Raise();
  PlayOwn("Switch.wav");
  stageIndex = 0;
  TracePuzzle(state, "reset");
}

void LibSomnel2_Data::SolvePuzzle() {
  // The next puzzle has to begin at its first stage; a leftover index could lie beyond its stages.
  stageIndex = 0;
  const Solution& solution = kSolutions[state];
  // A missing chair is reported, but the puzzle still counts as solved and the next one begins.
  if (chair) {
    if (auto* body = chair->FindComponent<RigidBody>()) body->velocity = {solution.vx, solution.vy};
  } else {
    reported_.Report(solution.chair, "LibSomnel2_Data", LevelSubject(),
                     "no object \"%s\"; no doorway opens", solution.chair);
  }
  // Fetches the chair for the next solution; after puzzle 2 there is no further row in kSolutions,
  // so it becomes null.
  chair = state + 1 < kPuzzles ? FindObject(kSolutions[state + 1].chair) : nullptr;
  Placement::MoveBy(FindObject(solution.blockage), kBlockageAway, 0.0f);
  PlayOwn("CupboardShift.wav");
  TracePuzzle(state, "solved");
  // Raised last, since the chair lookup and the trace above still need the number of the puzzle
  // just solved.
  ++state;
}

glm::vec4 LibSomnel2_Data::KeyColour(int key) const {
  // A number outside 0 to 10 gives opaque white instead of reading past the palette.
  return key >= 0 && key < kKeys ? kPalette[key] : glm::vec4(255.0f);
}

std::vector<KeyMelody::Stage> LibSomnel2_Data::Melody(int jukebox) const {
  std::vector<Stage> melody;
  // A jukebox has the number of the puzzle it plays; any other number gives an empty melody.
  if (jukebox < 0 || jukebox >= kPuzzles) return melody;
  // Stage {2, 4} becomes key 4 with sound 2, then key 2 with sound 1. Walking backwards puts the
  // larger key first only because kStages lists the keys of a stage in rising order.
  for (const auto& keysTogether : kStages[jukebox]) {
    Stage stage;
    // The larger key's note on the first object, the smaller key's on the second.
    for (auto k = keysTogether.rbegin(); k != keysTogether.rend(); ++k)
      stage.push_back({kPalette[*k], kNoteSounds[*k]});
    melody.push_back(stage);
  }
  return melody;
}

void LibSomnel2_Data::Dump(Json::Value& fields) const {
  fields["state"] = state;
  fields["stageIndex"] = stageIndex;
  Json::Value held(Json::objectValue);
  // Once all puzzles are solved there is no current one to read, and "held" stays an empty object.
  if (state < static_cast<int>(puzzles.size())) {
    for (const auto& stage : puzzles[state])
      for (const auto& entry : stage) held[std::to_string(entry.first)] = entry.second;
  }
  fields["held"] = held;
}

void LibSomnel2_Data::Uses(NameUses& out) const {
  for (const char* sound : {"CupboardShift.wav", "Switch.wav"}) out.push_back({"sound", sound});
}
