// State-dump lookups.
#include "tests/support/Dump.h"

#include <json/reader.h>

#include <memory>

#include "tests/support/Files.h"

namespace dump {

namespace {
// Parses a dump and finds objects, components and fields in it by chained lookups that return
// references into the dump, which must therefore outlive them. A search without a match returns
// this shared null; indexing a constant null gives null again, so a chain runs through to its end
// without checks between.
const Json::Value kNone;
}

Json::Value Parse(const std::string& text) {
  Json::CharReaderBuilder builder;
  std::unique_ptr<Json::CharReader> reader(builder.newCharReader());
  Json::Value value;
  std::string error;
  // The parser's message is dropped: bad text gives null and does not fail the test by itself.
  if (!reader->parse(text.data(), text.data() + text.size(), &value, &error)) return Json::Value();
  return value;
}

Json::Value Read(const std::string& path) { return Parse(ReadFile(path)); }

const Json::Value& Object(const Json::Value& d, const std::string& name) {
  for (const Json::Value& object : d["objects"])
    if (object["name"].asString() == name) return object;
  return kNone;
}

int Count(const Json::Value& d, const std::string& name) {
  int n = 0;
  for (const Json::Value& object : d["objects"]) n += object["name"].asString() == name;
  return n;
}

const Json::Value& Component(const Json::Value& d, const std::string& name, const std::string& type) {
  for (const Json::Value& c : Object(d, name)["components"])
    if (c["type"].asString() == type) return c;
  return kNone;
}

// Script fields are looked up in the first component of type "Behaviour".
const Json::Value& Fields(const Json::Value& d, const std::string& name) {
  return Component(d, name, "Behaviour")["fields"];
}

const Json::Value& Field(const Json::Value& d, const std::string& name, const std::string& field) {
  return Fields(d, name)[field];
}

// A missing object or Transform reads as 0, just like a real position of 0.
float X(const Json::Value& d, const std::string& name) {
  return Component(d, name, "Transform")["position"]["x"].asFloat();
}
float Y(const Json::Value& d, const std::string& name) {
  return Component(d, name, "Transform")["position"]["y"].asFloat();
}
float Z(const Json::Value& d, const std::string& name) {
  return Component(d, name, "Transform")["position"]["z"].asFloat();
}

}  // namespace dump
