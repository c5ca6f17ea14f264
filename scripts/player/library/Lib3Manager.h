// Script "Lib_3_Manager", on "Lib_Puzzal_Manager" of the dream stacks: the book-pulling
// puzzle. Each correct pull turns the next books red; pairs must be pulled by the hero and
// the clone together. The fourth pull opens the gate to the roof, with a camera tour.
#pragma once
#include <vector>

#include "engine/Diagnostic.h"
#include "logic/MonoBehaviour.h"

class GameObject;

class Lib3Manager : public Script<Lib3Manager> {
 public:
  static constexpr float kGateSpeed = 3000.0f;     // units per second, once
  static constexpr float kBlockageAway = 5000.0f;  // units right
  static constexpr float kTourSpeed = 10.0f;       // units per step
  static constexpr float kTourHold = 1.2f;         // seconds at the gate
  static constexpr float kGateX = -345.0f;
  static constexpr float kGateY = -875.0f;

  void Start() override;
  // The sounds and music it plays by name, for the level check.
  void Uses(NameUses& out) const override;
  void Update() override {}
  void Dump(Json::Value& fields) const override;

  // A correct pull.
  void Pull();
  // A paired book let go too early.
  void WrongPull();
  // Plays a sound on the manager's own SoundComponent.
  void PlayOwn(const char* sound);

  GameObject* gate = nullptr;         // "Gate"; may be null
  GameObject* textManager = nullptr;  // "Text Manager"; may be null
  GameObject* blockage = nullptr;     // "Blockage_Trigger"; may be null
  GameObject* player = nullptr;       // "Player"; may be null
  int bookCount = 6;
  std::vector<GameObject*> books;  // "Book_1" ... "Book_5" not yet turned red
  int pulls = 0;
  int wrongPulls = 0;

 private:
  void TurnRed(int count);
  void OpenGate();

  DiagnoseOnce reported_;
};
