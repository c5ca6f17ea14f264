// The friend in the last room ("Dungeon_Hint"): on arrival with the whole clue (not on the
// way back from the pause screen) he warns that the pursuer is coming; then every ten
// seconds of game time without a box open he gives a hint, the clue first and from the
// second on the trapdoor for good. Once the lever has started the comic he says nothing.
#pragma once
#include "engine/Diagnostic.h"
#include "logic/MonoBehaviour.h"

class GameObject;

class Dungeon_Hint : public Script<Dungeon_Hint> {
 public:
  static constexpr float kEvery = 10.0f;  // seconds
  static constexpr const char* kWarning =
      "Oh no! I sense that he is coming!\nIf I stand on the trapdoor, it might lure him\nright onto it.";
  static constexpr const char* kHints[2] = {
      "Maybe we should take a closer look at the clue that we got?",
      "Should I stand at the trapdoor to be a decoy while you pull the lever?",
  };

  void Start() override;
  void OnLevelStart() override;
  void Update() override;
  void Dump(Json::Value& fields) const override;

  float elapsed = 0.0f;    // seconds without a box open since the last line
  bool hintActive = false;  // the friend is speaking (the warning or a hint is open)
  bool announce = false;    // the warning is still to come
  int hintText = 0;         // the next hint, 0 or 1

 private:
  bool Silent();
  void Say(const char* line);

  bool entered_ = false;
  GameObject* text_ = nullptr;
  GameObject* record_ = nullptr;
  GameObject* lever_ = nullptr;
  DiagnoseOnce once_;
};
