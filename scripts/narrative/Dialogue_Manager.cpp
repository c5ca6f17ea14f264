// Dialogue_Manager: the dialogue list of the level and the release rule.
#include "scripts/narrative/Dialogue_Manager.h"

#include <json/value.h>

#include "engine/Diagnostic.h"
#include "engine/Trace.h"
#include "logic/Behaviour.h"
#include "objects/Level_Manager.h"
#include "scripts/kit/Cast.h"
#include "scripts/kit/LevelNames.h"
#include "scripts/kit/LevelRule.h"
#include "scripts/narrative/LineTables.h"
#include "scripts/narrative/TextManager.h"
#include "scripts/player/PlayerBehaviour.h"

namespace {

// The one level whose dialogues may play again within a level load.
const LevelRule kReplayLevel = LevelRule::Exact(levels::kClassRoomSomnelAfter);

// With no text manager script in the level this reads as false, so a started dialogue counts as
// over at the next Update instead of waiting for a box.
bool TextShowing(GameObject* textManager) {
  TextManager* text = GetScript<TextManager>(textManager);
  return text && text->active;
}

void FreePlayer() {
  if (auto* hero = GetScript<PlayerBehaviour>(FindObject(cast::kHero))) hero->SetControllable(true);
}

}  // namespace

void Dialogue_Manager::Start() {
  self = owner;
  textManager = FindObject("Text Manager");
  running = false;
  holdPlayer = false;
  sequenceKeys.clear();
  lineCounts.clear();
  for (const SequenceRow& row : LineTables::DialoguesFor(CurrentLevelName())) {
    // The list position is the index callers pass: in a list A, B, C the row B is 1. Its mark is
    // reset here, so StartDialogue may play it.
    played[static_cast<int>(sequenceKeys.size())] = false;
    sequenceKeys.push_back(row.key);
    lineCounts.push_back(row.count);
  }
}

void Dialogue_Manager::StartDialogue(int index, bool hold) {
  if (index < 0 || static_cast<size_t>(index) >= sequenceKeys.size()) {
    // A caller error in the level data; the player must not be left frozen by it.
    Diagnose("Dialogue_Manager", LevelSubject(), "no dialogue %d (it has %zu)", index,
             sequenceKeys.size());
    if (!hold && !TextShowing(textManager)) FreePlayer();
    return;
  }
  // A repeated call changes nothing: running and holdPlayer keep what the last started dialogue
  // gave them.
  if (played[index]) return;
  // In kReplayLevel the mark stays false, so the test above lets the same index start again.
  if (!kReplayLevel.Matches(CurrentLevelName())) played[index] = true;
  running = true;
  Trace("dialogue", std::to_string(index) + " " + sequenceKeys[index]);
  if (TextManager* text = GetScript<TextManager>(textManager))
    text->StartSequence(sequenceKeys[index], lineCounts[index]);
  // Stays set until Start or another dialogue that really starts; meanwhile Update returns early
  // and running remains true.
  holdPlayer = hold;
}

// An open box or a hold leaves running set, so the test is made again on the next call; after the
// release running is false and the player is left alone.
void Dialogue_Manager::Update() {
  if (!running || TextShowing(textManager) || holdPlayer) return;
  running = false;
  FreePlayer();
}

void Dialogue_Manager::Dump(Json::Value& fields) const {
  fields["running"] = running;
  fields["holdPlayer"] = holdPlayer;
  Json::Value list(Json::arrayValue);
  for (size_t i = 0; i < sequenceKeys.size(); ++i)
    list.append(sequenceKeys[i] + " " + std::to_string(lineCounts[i]));
  fields["dialogues"] = list;
  Json::Value marks(Json::objectValue);
  for (const auto& [index, done] : played) marks[std::to_string(index)] = done;
  fields["played"] = marks;
}
