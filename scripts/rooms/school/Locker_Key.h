// Locker 306 in the dream corridor ("Locker_Key", an event): shut until the hero has the
// key from the flower pot; then it opens on the note with the lock's marks, which goes to
// the record; afterwards it stands empty.
#pragma once
#include "engine/Diagnostic.h"
#include "logic/BaseEvent.h"
#include "logic/MonoBehaviour.h"

class GameObject;

class Locker_Key : public Script<Locker_Key, BaseEvent> {
 public:
  // Shown every time the open locker is looked into again.
  static constexpr const char* kEmptyLine = "Locker 306 is empty now. The note was all it held.";

  void Start() override {}
  // The sounds and music it plays by name, for the level check.
  void Uses(NameUses& out) const override;
  void Update() override {}
  void RunEvent() override;
  void Dump(Json::Value& fields) const override;

  bool opened = false;

 private:
  void PlayOpen();

  GameObject* record_ = nullptr;       // "School_Data"
  GameObject* textManager_ = nullptr;  // "Text Manager"
  GameObject* player_ = nullptr;       // "Player"
  DiagnoseOnce once_;
};
