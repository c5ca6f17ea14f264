// The base of event scripts: the level's event manager runs them by key when an
// interaction area fires.
#pragma once
#include "logic/MonoBehaviour.h"

class BaseEvent : public MonoBehaviour {
 public:
  virtual void RunEvent() = 0;
};
