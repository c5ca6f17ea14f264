// Reading a state dump (the one line of JSON that --dump, the control protocol's "dump"
// and TestRoom::Dump give): objects by name, their components by type, script fields.
// Lookups that find nothing give a null value.
#pragma once
#include <json/value.h>

#include <string>

namespace dump {

// The dump in the file at path, or parsed from text (null when it does not parse).
Json::Value Read(const std::string& path);
Json::Value Parse(const std::string& text);

// The first object named name.
const Json::Value& Object(const Json::Value& d, const std::string& name);
// How many objects are named name.
int Count(const Json::Value& d, const std::string& name);
// The first component of type on the object named name.
const Json::Value& Component(const Json::Value& d, const std::string& name, const std::string& type);
// The script fields of the object named name, and one of them.
const Json::Value& Fields(const Json::Value& d, const std::string& name);
const Json::Value& Field(const Json::Value& d, const std::string& name, const std::string& field);
// The object's Transform position.
float X(const Json::Value& d, const std::string& name);
float Y(const Json::Value& d, const std::string& name);
float Z(const Json::Value& d, const std::string& name);

}  // namespace dump
