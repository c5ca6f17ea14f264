// The state dump: one line of JSON describing the frame count, the levels, the systems
// and every object of the current level with its components. Tests and external
// drivers read it, so its shape stays stable.
#pragma once
#include <json/value.h>

#include <string>

class StateDump {
 public:
  static Json::Value Build();
  // One line; floats in the shortest form that reads back exactly.
  static std::string Write(const Json::Value& value);
};
