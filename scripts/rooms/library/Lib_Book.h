// Script "Lib_Book" (an event): a book on the waking stacks' shelves. Only the green one,
// once looked up, is the book the hero came for; he pulls it out and turns away.
#pragma once
#include "logic/BaseEvent.h"
#include "logic/MonoBehaviour.h"

class Lib_Book : public Script<Lib_Book, BaseEvent> {
 public:
  static constexpr const char* kThisIsIt = "This is it: \"Sleeping Through\nthe Day\". The green cover.";

  void Start() override { pulling = false; }
  void Update() override;
  void RunEvent() override;
  void Dump(Json::Value& fields) const override;

  bool pulling = false;  // the pull is shown until the line is closed
};
