// The component that holds an object's script (owned). The script is chosen in the
// level data by its registered name ("Behaviour": {"Script": "..."}).
#pragma once
#include <string>

#include "logic/MonoBehaviour.h"
#include "objects/Component.h"

class GameObject;

class Behaviour : public Component {
 public:
  static constexpr ComponentType kType = ComponentType::Behaviour;
  static constexpr const char* kTypeName = "Behaviour";

  Behaviour() : Component(kType) {}
  Behaviour(const Behaviour& other);
  Behaviour& operator=(const Behaviour&) = delete;
  ~Behaviour() override;

  // Keys: "Behaviour": {"Script": registered name}. The instance's block wins as a
  // whole: an instance block without "Script" gives no script. An unknown non-empty
  // name is a fatal data error naming the script, the object and the file.
  void Serialize(const Json::Value& archetype, const Json::Value& instance) override;
  void Serialize(const Json::Value& value) override;
  void SerializeFile(const std::string& path) override;
  // A copy with a copy of the script, appended to the LogicSystem's list.
  Component* Clone() const override;
  Component* CloneDetached() const override;
  const char* TypeName() const override { return kTypeName; }
  void Dump(Json::Value& out) const override;
  void Uses(NameUses& out) const override;

  // Replaces the script by a copy of the registered prototype name.
  void SetScript(const std::string& name, const std::string& objectName);

  MonoBehaviour* script = nullptr;  // owned; null when the data names none
  bool started = false;
  std::string scriptName;  // the registered name the script was made from
};

// The script of object's first Behaviour, or null.
MonoBehaviour* GetScript(GameObject* object);

// The script of object's first Behaviour when it is a T, otherwise null: a level file
// chooses each object's script, so a mismatch is a data mistake, never a bad cast.
template <class T>
T* GetScript(GameObject* object) {
  return dynamic_cast<T*>(GetScript(object));
}
