// The credits screen: waits for Escape and goes back to where it was opened from.
#pragma once
#include <json/value.h>
#include <string>

#include "logic/MonoBehaviour.h"

class Credits : public Script<Credits> {
 public:
  void Start() override {}
  void Update() override;
  void OnLevelStart() override;
  void Dump(Json::Value& fields) const override { fields["returnLevel"] = returnLevel; }

  std::string returnLevel;  // the level the screen was entered from
};
