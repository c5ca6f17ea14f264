// A door opened by holding floor switches in a fixed order of stages, the lock shared by
// the final room's door and the corridor door: each stage is a set of switch numbers that
// must all be held at once; a press outside the current stage, or stepping off a switch of
// it, resets the lock to stage 0, counts a failure (which may bring a hint), raises every
// switch and buzzes. Switches of finished stages may be left.
#pragma once
#include <map>
#include <string>
#include <vector>

#include "engine/Diagnostic.h"
#include "logic/MonoBehaviour.h"

class FloorSwitch;
class GameObject;
class TextManager;

class CombinationLock : public MonoBehaviour {
 public:
  void Update() override {}
  void Dump(Json::Value& fields) const override;

  // From the switches, as their presses are delivered and as they are left.
  void Press(int index);
  void Release(int index);

  bool opened = false;
  int stage = 0;  // the stage to solve
  std::vector<std::map<int, bool>> stages;  // switch number -> held, per stage
  std::vector<int> failures;  // failure counters (which one counts is the lock's rule)

 protected:
  // Builds the stages and the counters; names the switches.
  void SetUp(std::vector<std::vector<int>> stageSwitches, int counters,
             std::vector<std::string> switchNames);
  // A failure was made: advance a counter, perhaps show a hint. Returns the counter's
  // value after it (for the trace).
  virtual int CountFailure() = 0;
  virtual void StageSolved(int solved) { (void)solved; }
  virtual void StagesCleared() {}
  virtual void Open() = 0;
  void ShowHint(const char* key);
  TextManager* Text();
  const char* Unit() const { return unit_; }

  const char* unit_ = "CombinationLock";
  DiagnoseOnce once_;

 private:
  void ResetCombination();

  std::vector<std::string> switchNames_;
  std::vector<GameObject*> switches_;  // by position in switchNames_; found when needed
  GameObject* textManager_ = nullptr;
};
