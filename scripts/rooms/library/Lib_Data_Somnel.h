// Script "Lib_Data_Somnel", on the object "Lib_Data" of the dream library levels: whether
// the hero holds the basement key. Each level's record takes the key over from the level
// the hero comes from, shows its icon, and in the entrance hall closes the basement
// stairs while the key is held.
#pragma once
#include "engine/Diagnostic.h"
#include "logic/MonoBehaviour.h"

class Clue;
class GameObject;
class TextManager;

class Lib_Data_Somnel : public Script<Lib_Data_Somnel> {
 public:
  void Start() override;
  void Update() override {}
  void OnLevelStart() override;
  void Dump(Json::Value& fields) const override;
  void Restore(const Json::Value& fields) override;

  // The key is taken at (x, y): its icon grows there and flies to its slot.
  void TakeKey(float x, float y);
  // A fall lost the key: it lies on its table again.
  void DropKey();
  // The ghost takes the key at the front door and walks off.
  void KeyTakenByGhost();

  GameObject* player = nullptr;        // "Player"; may be null
  GameObject* clue = nullptr;          // "Clue"; may be null
  GameObject* textManager = nullptr;   // "Text Manager"; may be null
  GameObject* eventManager = nullptr;  // "Event Manager"; may be null
  bool hasKey = false;

 private:
  // After a start or a reset OnLevelStart runs before Start: partners are looked up
  // where first needed.
  GameObject* Partner(GameObject*& cache, const char* name);
  Clue* ClueScript();
  TextManager* Text();
  void ShowKeyIcon();
  void CloseBasementStairs();

  DiagnoseOnce reported_;
};
