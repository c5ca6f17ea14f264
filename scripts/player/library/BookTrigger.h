// Script "BookTrigger", on "Book_Trigger_<n>": the spot below book n of the dream stacks.
// Whoever is steered pulls the book with X. A single red book turns grey at once; a book
// of a pair (1 with 2, 4 with 5) stays pulled while its puller stands on the spot, and
// the pair turns grey when both are pulled. Leaving too early lets the book go.
#pragma once
#include <string>

#include "engine/Diagnostic.h"
#include "logic/MonoBehaviour.h"

class GameObject;
class Lib3Manager;

class BookTrigger : public Script<BookTrigger> {
 public:
  static constexpr size_t kNumberAt = 13;  // "Book_Trigger_" is thirteen characters

  void Start() override;
  // The sounds and music it plays by name, for the level check.
  void Uses(NameUses& out) const override;
  void Update() override;
  void OnCollisionEnter(GameObject* other) override;
  void OnCollisionPersist(GameObject* other) override;
  void OnCollisionExit(GameObject* other) override;
  // Contacts are dropped without exit calls when the level is left; nobody is counted on
  // the way back in.
  void OnLevelStart() override { occupants = 0; }
  void Dump(Json::Value& fields) const override;

  // The pairing: the partner spot of n, or -1.
  static int PartnerOf(int n);

  GameObject* book = nullptr;         // "Book_<n>"; may be null
  GameObject* manager = nullptr;      // "Lib_Puzzal_Manager"; may be null
  GameObject* partner = nullptr;      // the other spot of a pair; null for single books
  GameObject* textManager = nullptr;  // "Text Manager"; may be null
  GameObject* player = nullptr;       // "Player"; may be null
  bool pulled = false;
  bool done = false;
  std::string savedAnimation;  // the puller's animation before the pull
  int occupants = 0;           // bodies on the spot, never below 0

 private:
  Lib3Manager* Manager() const;
  void SetBook(GameObject* which, const char* picture);
  bool BookIsRed() const;

  GameObject* puller_ = nullptr;  // the body that pulled last; not owned
  DiagnoseOnce reported_;
};
