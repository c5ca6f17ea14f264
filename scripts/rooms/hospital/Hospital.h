// The caption of the hospital room ("Hospital_Room"): a dark panel at the top of the
// screen in which Corwin wonders how long he slept, shown for the first five seconds.
#pragma once
#include <string>

#include "engine/Diagnostic.h"
#include "logic/MonoBehaviour.h"

class Hospital : public Script<Hospital> {
 public:
  static constexpr float kDuration = 5.0f;  // seconds the caption shows
  static const char* const kCaption;

  void Start() override;
  void Update() override;
  void Dump(Json::Value& fields) const override;

  std::string caption;
  float timer = 0.0f;     // seconds since Start
  float duration = 0.0f;  // seconds; set in Start

 private:
  void Hide();
  DiagnoseOnce once_;
};
