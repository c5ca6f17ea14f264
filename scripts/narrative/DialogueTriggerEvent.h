// Placed once in a level: starts the level's music, and in "Hospital" plays the opening
// dialogue and, two seconds after it ends, runs the event of the object "title".
#pragma once
#include <string>

#include "logic/BaseEvent.h"

class GameObject;

class DialogueTriggerEvent : public Script<DialogueTriggerEvent, BaseEvent> {
 public:
  static constexpr float kDelay = 2.0f;  // seconds from the dialogue's end to "title"

  void Start() override;
  // The sounds and music it plays by name, for the level check.
  void Uses(NameUses& out) const override;
  void Update() override;
  // Nothing: the script acts by itself.
  void RunEvent() override {}
  void Dump(Json::Value& fields) const override;

  GameObject* dialogueManager = nullptr;  // "Dialogue Manager"; may be null
  GameObject* levelTransitor = nullptr;   // "LevelTransitor" (found, not used further)
  bool waiting = false;   // the opening dialogue runs
  bool finished = false;  // it has ended; the delay runs
  bool done = false;
  std::string levelName;
  float delayTimer = 0.0f;  // seconds since the dialogue ended
};
