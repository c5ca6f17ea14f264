// The base of every game script. A script is attached to one object through a Behaviour
// component and is driven by the LogicSystem: Start once, Update every 1/60 s step while
// its Behaviour is active, and the collision and level notifications.
#pragma once
#include "objects/NameUse.h"

class GameObject;
// Only references to it cross these signatures; a unit that reads or fills values
// includes <json/value.h> itself.
namespace Json {
class Value;
}

class MonoBehaviour {
 public:
  virtual ~MonoBehaviour() = default;

  virtual void Update() = 0;
  virtual void Start() = 0;
  virtual void OnCollisionEnter(GameObject* other) { (void)other; }
  virtual void OnCollisionPersist(GameObject* other) { (void)other; }
  virtual void OnCollisionExit(GameObject* other) { (void)other; }
  virtual void OnLevelStart() {}
  virtual void OnLevelEnd() {}
  // A new script of the same class with every field copied; the caller sets owner.
  virtual MonoBehaviour* Clone() const = 0;

  // Adds the script's own fields, under their C++ names, to a state dump.
  virtual void Dump(Json::Value& fields) const { (void)fields; }
  // Takes back what Dump wrote, for a record that a saved chapter hands to its first
  // level; a field missing or of another type keeps its value. Records only.
  virtual void Restore(const Json::Value& fields) { (void)fields; }
  // Adds every sound and music name the script can play (its literals and its tables'),
  // so that the level check finds one the sound list lacks before it is played.
  virtual void Uses(NameUses& out) const { (void)out; }

  GameObject* owner = nullptr;  // not owned
};

// Supplies Clone() as a copy of the concrete class, so no script writes it by hand:
//   class Camera : public Script<Camera> { ... };
//   class Jukebox : public Script<Jukebox, BaseEvent> { ... };
template <class Derived, class Base = MonoBehaviour>
class Script : public Base {
 public:
  MonoBehaviour* Clone() const override {
    return new Derived(static_cast<const Derived&>(*this));
  }
};
