// The television of the evening living room ("TV_Event", run from "TV_Interaction"): the
// hero sits down, the channels skip, he dozes off ("SleepAnim" closes his eyes over the
// static) and wakes in the dream living room. Each of the two waits is 1.5 s of game
// time, counted in fixed logic steps, so it lasts 1.5 s whatever the frame rate.
#pragma once
#include <string>

#include "logic/BaseEvent.h"

class GameObject;

class TV_event : public Script<TV_event, BaseEvent> {
 public:
  static constexpr float kWait = 1.5f;  // seconds for each of the two waits

  void Start() override;
  // The sounds and music it plays by name, for the level check.
  void Uses(NameUses& out) const override;
  void Update() override;
  void RunEvent() override;
  void Dump(Json::Value& fields) const override;

  GameObject* player = nullptr;       // "Player"; may be null
  GameObject* textManager = nullptr;  // "Text Manager"; may be null
  GameObject* playerSprite = nullptr;  // "player_sprite": the hero seated at the TV
  GameObject* sleepAnimation = nullptr;  // "SleepAnim": the eyes closing
  bool watching = false;
  bool sleeping = false;
  float timer = kWait;  // seconds left of the current wait
  std::string line;     // the TV's chatter: the owner's TextData text

 private:
  // The scene keeps the hero still: whenever the box is closed before the level
  // changes, he would otherwise walk about unseen.
  void KeepPlayerStill() const;
};
