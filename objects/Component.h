// The base of every component: an owner, an active flag (with the value saved when the
// owner's level was left) and a type id. Components are made by copying the factory's
// prototypes; Clone() also registers the copy with the system that serves it.
#pragma once
#include <string>

#include "objects/ComponentType.h"
#include "objects/NameUse.h"

class GameObject;
// Only references to it cross these signatures; a unit that reads or fills values
// includes <json/value.h> itself.
namespace Json {
class Value;
}

class Component {
 public:
  explicit Component(ComponentType type) : ID(type) {}
  virtual ~Component() = default;

  // Reads settings from an archetype and a level entry; the entry wins (per component:
  // by block or by key). File y grows downward; see Transform.
  virtual void Serialize(const Json::Value& archetype, const Json::Value& instance) = 0;
  // Reads settings from one value, with no coordinate flip.
  virtual void Serialize(const Json::Value& value) = 0;
  virtual void SerializeFile(const std::string& path) = 0;
  // A copy registered with the serving system; the caller sets its owner.
  virtual Component* Clone() const = 0;
  // A copy registered nowhere.
  virtual Component* CloneDetached() const = 0;

  // The prototype name level files use for this component ("Transform", "BoxEmitter").
  virtual const char* TypeName() const = 0;
  // Adds this component's state to a state-dump record (fields under their C++ names).
  virtual void Dump(Json::Value& out) const { (void)out; }
  // Adds the names this component finds its picture, sound, font or script by, as read.
  virtual void Uses(NameUses& out) const { (void)out; }

  GameObject* owner = nullptr;  // not owned
  bool active = true;
  bool savedActive = true;  // active as it was when the owner's level was left
  ComponentType ID;

 protected:
  // SerializeFile for every component: parses path (a file that cannot be opened or
  // parsed fails "!fst.fail()" of unit) and reads it with Serialize(value).
  void SerializeFromFile(const std::string& path, const std::string& unit);
};
