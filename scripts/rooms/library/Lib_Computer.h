// Script "Lib_Computer" (an event): the search computer of the entrance hall. The first
// search finds the book in the catalogue; later uses only give control back.
#pragma once
#include "logic/BaseEvent.h"
#include "logic/MonoBehaviour.h"

class Lib_Computer : public Script<Lib_Computer, BaseEvent> {
 public:
  void Start() override { used = false; }
  void Update() override {}
  void RunEvent() override;
  void Dump(Json::Value& fields) const override;

  bool used = false;
};
