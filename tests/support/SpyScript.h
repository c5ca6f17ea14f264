// Test-only scripts that record what happens to them as strings ("SpyA:Start",
// "SpyA:Enter:Player"), so an ordering rule is checked in one assertion.
#pragma once
#include <json/value.h>
#include <string>
#include <vector>

#include "logic/MonoBehaviour.h"

class SpyLog {
 public:
  static std::vector<std::string>& Lines();
  static std::vector<std::string> Take();  // returns the lines and empties the log
};

class SpyScript : public Script<SpyScript> {
 public:
  void Update() override { ++updates; }
  void Start() override { Record("Start"); }
  void OnCollisionEnter(GameObject* other) override;
  void OnCollisionPersist(GameObject* other) override;
  void OnCollisionExit(GameObject* other) override;
  void OnLevelStart() override { Record("LevelStart"); }
  void OnLevelEnd() override { Record("LevelEnd"); }
  void Dump(Json::Value& fields) const override { fields["updates"] = updates; }

  int updates = 0;

 private:
  void Record(const std::string& what) const;
};

// Registers "Spy" (SpyScript) with the script registry; call after each start-up's
// registry is built or before the first level loads.
void RegisterSpyScripts();
