// Script "Checkout" (an event): the check-out computer at the counter. With the book's
// icon showing, the book is scanned and checked out, and the door sensor is switched off.
#pragma once
#include "logic/BaseEvent.h"
#include "logic/MonoBehaviour.h"

class Checkout : public Script<Checkout, BaseEvent> {
 public:
  static constexpr const char* kIdle = "lib-checkoutpc";
  static constexpr const char* kNothing = "Nothing to check out.\nI haven't picked up a book.";
  static constexpr float kBookOffset = -45.0f;  // the book lies left of the screen

  void Start() override {}
  // The sounds and music it plays by name, for the level check.
  void Uses(NameUses& out) const override;
  void Update() override;
  void RunEvent() override;
};
