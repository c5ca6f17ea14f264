// Script "Lib_Data", on the object "Lib_Data" of the waking library levels: how far the
// hero has got with his book (0 nothing, 1 looked up, 2 found, 3 reading). Each level's
// record takes the count over from the level the hero comes from, keeps the clone away
// and shows the candidate books on the shelves once the book has been looked up.
#pragma once
#include <vector>

#include "engine/Diagnostic.h"
#include "logic/MonoBehaviour.h"

class Clue;
class GameObject;
class TextManager;

class Lib_Data : public Script<Lib_Data> {
 public:
  static constexpr int kNothing = 0;
  static constexpr int kLookedUp = 1;
  static constexpr int kFound = 2;
  static constexpr int kReading = 3;
  // BookProgress kinds.
  static constexpr int kSearched = 0;
  static constexpr int kBookFound = 1;

  void Start() override;
  void Update() override {}
  void OnLevelStart() override;
  void Dump(Json::Value& fields) const override;
  void Restore(const Json::Value& fields) override;

  // The book was looked up (kSearched) or found (kBookFound) at (x, y).
  void BookProgress(int kind, float x, float y);
  // The current level's record, or null.
  static Lib_Data* Find();

  GameObject* player = nullptr;       // "Player"; may be null
  GameObject* clue = nullptr;         // "Clue"; may be null
  GameObject* textManager = nullptr;  // "Text Manager"; may be null
  int progress = kNothing;
  // Every object whose name contains "Book_Event", then "Book_Green_Event".
  std::vector<GameObject*> bookMarkers;

 private:
  // After a start or a reset OnLevelStart runs before Start: partners are looked up
  // where first needed.
  GameObject* Partner(GameObject*& cache, const char* name);
  void CollectMarkers();
  void ShowMarkers();

  bool collected_ = false;
  DiagnoseOnce reported_;
};
