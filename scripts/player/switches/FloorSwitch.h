// A floor switch the hero or the clone stands on, the logic shared by the school's
// switches: stepping on starts the press animation, and the press counts only once that
// animation has ended while the character is still on it; the last character stepping
// off raises it again (unless its press was delivered) and tells the partner. What a
// press delivers, and to whom, is the concrete switch's.
#pragma once
#include <string>

#include "engine/Diagnostic.h"
#include "logic/MonoBehaviour.h"

class GameObject;
class SpriteRenderer;

class FloorSwitch : public MonoBehaviour {
 public:
  static constexpr float kFrameTime = 0.2f;  // seconds per cell of the press animation
  static constexpr int kMaxOccupants = 2;

  void Start() override;
  // The sounds and music it plays by name, for the level check.
  void Uses(NameUses& out) const override;
  void Update() override;
  void OnCollisionEnter(GameObject* other) override;
  void OnCollisionPersist(GameObject* other) override;
  void OnCollisionExit(GameObject* other) override;
  void OnLevelStart() override;
  void Dump(Json::Value& fields) const override;

  // Back to the raised picture, nothing pressed or delivered (a lock's reset).
  void Raise();

  bool hintShown = false;  // the shelf switch's one-time hint was given
  bool awaitingX = false;  // the shelf switch waits for X to go on pressing
  GameObject* target = nullptr;  // the partner the press is delivered to
  int switchIndex = -1;    // the number after "Switch" in the own name; -1: none
  int occupants = 0;       // characters standing on it
  std::string restTexture;  // the raised picture, taken from the sprite
  bool consumed = false;   // the press has been delivered
  bool pressed = false;    // the press animation has been started
  float holdTime = 0.0f;   // seconds held while pressed

 protected:
  // Reads the switch number from the own name, once (reported when there is none).
  void ReadIndex();
  // The press animation ended with a character on the switch.
  virtual void PressEnded() = 0;
  // After PressEnded's chance, while still pressed and undelivered.
  virtual void WhileHeld() {}
  // The last character stepped off.
  virtual void Released() {}
  SpriteRenderer* Sprite() const;

  DiagnoseOnce once_;

 private:
  bool indexRead_ = false;
};
