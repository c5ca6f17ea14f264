// A torn half of the clue on its table ("Dungeon_Clue", an event on "ClueLeft_Event" or
// "ClueRight_Event"; "Left" in the name makes it the left half). Only the friend sees it,
// so it shows, with its sparkle, only while the clone is controlled; the hero's X there
// just gives control back. The clone's X takes it to the record, once.
#pragma once
#include "engine/Diagnostic.h"
#include "logic/BaseEvent.h"
#include "logic/MonoBehaviour.h"

class GameObject;

class Dungeon_Clue : public Script<Dungeon_Clue, BaseEvent> {
 public:
  static constexpr float kSparkleRate = 6.0f;  // sparkles per second while it lies there
  static constexpr const char* kLeftLine = "Oh!\nIt's a broken fragment of a clue...?";
  static constexpr const char* kRightLine = "It's the missing half of the clue!";
  static constexpr const char* kEmptyLine = "There is nothing left on the table...";

  void Start() override;
  void Update() override;
  void RunEvent() override;
  void Dump(Json::Value& fields) const override;
  void Uses(NameUses& out) const override;

  bool taken = false;
  bool isLeft = false;

 private:
  GameObject* player_ = nullptr;
  GameObject* record_ = nullptr;
  GameObject* text_ = nullptr;
  DiagnoseOnce once_;
};
