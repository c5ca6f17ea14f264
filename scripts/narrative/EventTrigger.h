// An area named by a key: "<key>_Interaction" fires when the hero (or the clone he
// controls) stands in it and releases X; "<key>_Trigger" fires when either walks in. Firing
// runs the level's event "<key>_Event" when there is one, else shows text: the own
// TextData line, or the line table's entry for key.
#pragma once
#include <cstdint>
#include <string>

#include "logic/MonoBehaviour.h"

class GameObject;

class EventTrigger : public Script<EventTrigger> {
 public:
  void Start() override;
  void Update() override;
  void OnCollisionEnter(GameObject* other) override;
  void OnCollisionPersist(GameObject* other) override;
  void OnCollisionExit(GameObject* other) override;
  void Dump(Json::Value& fields) const override;

  GameObject* textManager = nullptr;   // "Text Manager"; may be null
  GameObject* eventManager = nullptr;  // "Event Manager"; may be null
  GameObject* player = nullptr;        // "Player"; may be null
  std::string key;  // own name cut at "_Trigger" or "_Interaction"
  bool isInteraction = false;  // fires on X, not on entry
  bool inside = false;         // the hero or the clone is in the area
  bool fired = false;          // fired at least once in this level
  int occupants = 0;           // 0 nobody, 1 the hero, 2 the clone, 3 both

 private:
  // Runs the event for key (true when there was one) or shows text, as firing does.
  bool RunEventFor(bool clone);
  void ShowOwnText();
  // The walking or standing character behind an "npc"/"NPC" key stops and faces the
  // hero, and its portrait is put up.
  void TalkToCharacter();
  void ChoosePortrait();
  // The morning class counts the classmates the hero has talked to.
  void TellClassroomCutscene();
};
