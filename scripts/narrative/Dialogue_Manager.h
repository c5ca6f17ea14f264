// The level's dialogues, on the object "Dialogue Manager": starts a numbered sequence of
// the level's dialogue list through the text manager, marks it as played (once per level
// load), and gives control back to the player when an unheld dialogue's box closes.
#pragma once
#include <map>
#include <string>
#include <vector>

#include "logic/MonoBehaviour.h"

class GameObject;

class Dialogue_Manager : public Script<Dialogue_Manager> {
 public:
  void Start() override;
  void Update() override;
  void Dump(Json::Value& fields) const override;

  // Starts dialogue index of this level's list. holdPlayer: the caller gives control back
  // itself when it ends. An index outside the list starts and marks nothing.
  void StartDialogue(int index, bool holdPlayer);

  GameObject* self = nullptr;         // the owning object
  GameObject* textManager = nullptr;  // "Text Manager"; may be null
  std::vector<std::string> sequenceKeys;  // by index
  std::vector<int> lineCounts;            // by index
  bool running = false;     // started and not released yet
  bool holdPlayer = false;  // the running dialogue leaves the player frozen at its end
  std::map<int, bool> played;  // index -> may not start again in this level load
};
