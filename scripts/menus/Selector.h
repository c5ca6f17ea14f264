// The oldest menu cursor: moves 60 units up or down between three rows and chooses with
// Space (row 0 starts the game, row 2 quits). Registered but not placed in the game's
// levels.
#pragma once
#include "logic/MonoBehaviour.h"

class Selector : public Script<Selector> {
 public:
  void Start() override;
  void Update() override;
  void Dump(Json::Value& fields) const override;

  float minY = 0.0f;  // lowest cursor y
  float maxY = 0.0f;  // highest cursor y
  int choice = 0;     // row under the cursor, from 0 at the top
};
