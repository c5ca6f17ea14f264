// Script "Lib_Read" (an event), on "Read_Event" of the waking reading room: sitting down
// with the book. He stays frozen at the table, his eyes close, and the dream begins.
// Once the book is found the way back to the entrance is closed.
#pragma once
#include "logic/BaseEvent.h"
#include "logic/MonoBehaviour.h"

class Lib_Read : public Script<Lib_Read, BaseEvent> {
 public:
  static constexpr float kBeforeSleep = 2.5f;  // seconds seated before the eyes close
  static constexpr float kAfterSleep = 1.0f;   // seconds of black before the dream
  static constexpr float kChairX = 914.5f;
  static constexpr float kChairY = -676.0f;

  void Start() override;
  void Update() override;
  void RunEvent() override;
  void Dump(Json::Value& fields) const override;

  bool sleeping = false;  // the eyes are closing
  float timer = 0.0f;     // seconds
  bool blocksPlaced = false;

 private:
  void PlaceBlocks();

  bool requested_ = false;
};
