// CombinationLock: stages, resets and the buzz.
#include "scripts/player/switches/CombinationLock.h"

#include <json/value.h>

#include "engine/Trace.h"
#include "logic/Behaviour.h"
#include "objects/GameObject.h"
#include "scripts/narrative/TextManager.h"
#include "scripts/player/switches/FloorSwitch.h"
#include "scripts/kit/Partner.h"
#include "sound/SoundComponent.h"

// Keeps a lock made of stages, each a set of switch numbers that must be held together. SetUp must
// run first; until then Press and Release do nothing but trace. Press marks switches and advances
// through the stages to Open, while a wrong press, or a release within the current stage, goes
// through ResetCombination back to the first. StageSolved, Open, CountFailure and StagesCleared
// are called at fixed points along that path.
void CombinationLock::SetUp(std::vector<std::vector<int>> stageSwitches, int counters,
                            std::vector<std::string> switchNames) {
  opened = false;
  stage = 0;
  stages.clear();
  for (const std::vector<int>& numbers : stageSwitches) {
    std::map<int, bool> held;
    for (int n : numbers) held[n] = false;
    stages.push_back(held);
  }
  failures.assign(counters, 0);
  // The parameter is moved from here, so the next line takes its size from the member.
  switchNames_ = std::move(switchNames);
  switches_.assign(switchNames_.size(), nullptr);
}

void CombinationLock::Press(int index) {
  // Traced before the checks, so presses on an opened lock show up as well.
  Trace("lock", "press " + std::to_string(index) + " " + owner->name);
  if (opened || stages.empty()) return;
  std::map<int, bool>& current = stages[stage];
  auto found = current.find(index);
  // A switch of an earlier or later stage is as wrong as an unknown one. With stages {0} and {1,
  // 2}, pressing 1 first resets the lock.
  if (found == current.end()) {
    ResetCombination();
    return;
  }
  found->second = true;
  for (const auto& entry : current)
    if (!entry.second) return;
  // Runs while stage still names the stage just completed, for the last stage too, and so before
  // Open.
  StageSolved(stage);
  Trace("lock", "stage " + std::to_string(stage) + " " + owner->name);
  if (stage + 1 < static_cast<int>(stages.size())) {
    ++stage;
    return;
  }
  Open();
  // Set after Open returns, so opened is still false while Open runs; from then on presses and
  // releases change nothing.
  opened = true;
  Trace("lock", "open " + owner->name);
}

void CombinationLock::Release(int index) {
  Trace("lock", "release " + std::to_string(index) + " " + owner->name);
  if (opened || stages.empty()) return;
  // Switches of finished stages may be let go; only the current stage must stay held.
  if (stages[stage].count(index)) ResetCombination();
}

void CombinationLock::ResetCombination() {
  stage = 0;
  // Called when stage is already 0 but the held flags are not yet cleared.
  const int failuresNow = CountFailure();
  Trace("lock", "reset " + std::to_string(failuresNow) + " " + owner->name);
  for (std::map<int, bool>& held : stages)
    for (auto& entry : held) entry.second = false;
  // switchNames_ and switches_ share their index, and SetUp gives them the same length. A switch
  // that is not found is skipped and the others are still raised.
  for (size_t i = 0; i < switchNames_.size(); ++i) {
    FloorSwitch* plate = FindPartnerScript<FloorSwitch>(switches_[i], switchNames_[i], once_, unit_,
                                                        "that switch is not raised");
    if (plate) plate->Raise();
  }
  if (SoundComponent* buzz = owner->FindComponent<SoundComponent>()) buzz->Play();
  // Comes last, when the flags are clear and the switches have been raised.
  StagesCleared();
}

// May return null, so callers check the result before using it.
TextManager* CombinationLock::Text() {
  return FindPartnerScript<TextManager>(textManager_, "Text Manager", once_, unit_, "no hint is shown");
}

void CombinationLock::ShowHint(const char* key) {
  if (TextManager* text = Text()) text->ShowText(key);
}

void CombinationLock::Dump(Json::Value& fields) const {
  fields["opened"] = opened;
  fields["stage"] = stage;
  Json::Value all(Json::arrayValue);
  // One object per stage, in stage order, mapping each switch number to whether it is held.
  for (const std::map<int, bool>& held : stages) {
    Json::Value one(Json::objectValue);
    for (const auto& entry : held) one[std::to_string(entry.first)] = entry.second;
    all.append(one);
  }
  fields["held"] = all;
  Json::Value counters(Json::arrayValue);
  for (int n : failures) counters.append(n);
  fields["failures"] = counters;
}
