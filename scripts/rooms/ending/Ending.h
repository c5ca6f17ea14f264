// The closing screen ("Ending", on the object "Ending_Card"): the heading fades in, four
// plain lines about the disorder type themselves out, the title fades in over them, and
// at last the game resets into the menu for a new game from nothing.
#pragma once
#include <string>
#include <vector>

#include "engine/Diagnostic.h"
#include "logic/MonoBehaviour.h"

class GameObject;

class Ending : public Script<Ending> {
 public:
  static constexpr float kFadeStep = 5.0f;     // alpha a step for the heading and the title
  static constexpr float kLinePause = 2.5f;    // seconds: after the first line, and from the
                                               // start of each later one to the next
  static constexpr float kCardFadeFrom = 4.0f;  // seconds into the final phase
  static constexpr float kResetAt = 8.0f;       // seconds into the final phase
  static constexpr int kLineCount = 4;
  static const char* const kLines[kLineCount];

  void Start() override;
  void Update() override;
  void Dump(Json::Value& fields) const override;

  std::vector<GameObject*> textObjects;  // "Text0", "Text1", ... while they exist
  int count = 0;            // text objects typed into: at most one per line
  int index = 0;            // the line being typed
  float timer = 0.0f;       // seconds; see kLinePause and the final phase
  bool pausedOnce = false;  // the pause after the first line has begun
  bool captionFading = true;
  bool finalPhase = false;
  std::vector<std::string> lines;  // what is still to type of each line, front first
  GameObject* title = nullptr;     // "Quillmoor"; may be null

 private:
  void TypeLine();
  void RaiseTitle();
  void RunFinalPhase();
  void Report(const std::string& key, const char* text);

  int startedLine = -1;    // the last line whose first character was typed
  bool requested = false;  // the reset has been asked for
  DiagnoseOnce once_;
};
