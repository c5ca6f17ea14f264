// EventManager: collecting the level's events and running them by key.
#include "scripts/narrative/EventManager.h"

#include <json/value.h>

#include "engine/Trace.h"
#include "logic/BaseEvent.h"
#include "logic/Behaviour.h"
#include "objects/GameObject.h"
#include "objects/Level_Manager.h"

void EventManager::Start() {
  events.clear();
  for (GameObject* object : FindObjects("_Event", false)) {
    // Objects such as doors are named "..._Event" for their switches and carry other
    // scripts; only event scripts can be run. The last of two equal names wins.
    if (auto* event = GetScript<BaseEvent>(object)) events[object->name] = event;
  }
}

bool EventManager::TriggerEvent(const std::string& key) {
  auto found = events.find(key + "_Event");
  if (found == events.end()) return false;
  Trace("event", key);
  found->second->RunEvent();
  return true;
}

void EventManager::Dump(Json::Value& fields) const {
  Json::Value names(Json::arrayValue);
  for (const auto& entry : events) names.append(entry.first);
  fields["events"] = names;
}
