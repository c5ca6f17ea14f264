// Reading a record's fields back from a saved chapter (MonoBehaviour::Restore): the save
// is the player's file and may have been edited, so a field that is missing or holds
// another type leaves the value as the level start made it.
#pragma once
#include <json/value.h>

#include <string>

namespace record {

inline void Take(const Json::Value& fields, const char* key, bool& out) {
  const Json::Value& v = fields[key];
  if (v.isBool()) out = v.asBool();
}

inline void Take(const Json::Value& fields, const char* key, int& out) {
  const Json::Value& v = fields[key];
  if (v.isInt()) out = v.asInt();
}

inline void Take(const Json::Value& fields, const char* key, float& out) {
  const Json::Value& v = fields[key];
  if (v.isNumeric()) out = v.asFloat();
}

inline void Take(const Json::Value& fields, const char* key, std::string& out) {
  const Json::Value& v = fields[key];
  if (v.isString()) out = v.asString();
}

// An [x, y] pair into two floats.
inline void TakePair(const Json::Value& fields, const char* key, float& x, float& y) {
  const Json::Value& v = fields[key];
  if (!v.isArray() || v.size() != 2 || !v[0].isNumeric() || !v[1].isNumeric()) return;
  x = v[0].asFloat();
  y = v[1].asFloat();
}

}  // namespace record
