// One line of text carried by a single level object: an interaction with that object
// shows this line instead of the level's line table entry (see EventTrigger). It belongs
// to no system; the trigger finds it on its own object by type.
#pragma once
#include <json/value.h>
#include <string>

#include "objects/Component.h"

class TextData : public Component {
 public:
  static constexpr ComponentType kType = ComponentType::TextData;
  static constexpr const char* kTypeName = "TextData";

  TextData() : Component(kType) {}

  // Key: "TextData": {"text"} on the level entry only; the archetype is never read. An
  // entry without a "TextData" block empties text; a block without "text" keeps it.
  void Serialize(const Json::Value& archetype, const Json::Value& instance) override;
  // Nothing is read from a single value or a file.
  void Serialize(const Json::Value& value) override { (void)value; }
  void SerializeFile(const std::string& path) override { (void)path; }
  Component* Clone() const override { return new TextData(*this); }
  Component* CloneDetached() const override { return new TextData(*this); }
  const char* TypeName() const override { return kTypeName; }
  void Dump(Json::Value& out) const override { out["text"] = text; }

  std::string text;  // may hold "\n" line breaks
};
