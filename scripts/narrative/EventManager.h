// The level's event scripts by object name, on the object "Event Manager": every object
// whose name contains "_Event" and whose script is an event. Triggers run them by key.
#pragma once
#include <map>
#include <string>

#include "logic/MonoBehaviour.h"

class BaseEvent;

class EventManager : public Script<EventManager> {
 public:
  void Start() override;
  void Update() override {}
  void Dump(Json::Value& fields) const override;

  // Runs the event of the object key + "_Event"; false when the level has none.
  bool TriggerEvent(const std::string& key);

  std::map<std::string, BaseEvent*> events;  // full object name -> its script; not owned
};
