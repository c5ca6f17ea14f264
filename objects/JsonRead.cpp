// Typed, non-throwing JSON reads.
#include "objects/JsonRead.h"

#include <json/reader.h>

#include <cmath>
#include <exception>
#include <fstream>
#include <limits>

#include "engine/Diagnostic.h"
#include "engine/Engine.h"
#include "engine/Fatal.h"

namespace {

// Reads JSON values with defaults instead of exceptions. The typed reads by key go through Member,
// which turns a missing key or a non-object parent into a null value; null gives the default
// silently, and a value that cannot be converted gives it after a diagnostic. Source and Entry put
// the file and level entry being read into the engine's state, where CurrentSource and
// CurrentPlace find them, and restore the former text when they go out of scope. References
// returned by the reads point into the caller's value or to the shared null, so the parsed value
// must outlive them.
const Json::Value& Null() { return Json::Value::nullSingleton(); }

}  // namespace

const Json::Value& JsonRead::Member(const Json::Value& v, const char* key) {
  // find throws on a value that is neither object nor null, such as an array, hence the test
  // first.
  if (!v.isObject()) return Null();
  const Json::Value* found = v.find(key, key + std::char_traits<char>::length(key));
  return found ? *found : Null();
}

// An explicit null counts as present here, while the typed reads treat it like a missing key.
bool JsonRead::Has(const Json::Value& v, const char* key) {
  return v.isObject() && v.isMember(key);
}

void JsonRead::WrongType(const char* key, const char* expected) {
  Diagnose("JsonRead", CurrentSource(), "\"%s\" is not %s; read as if missing", key, expected);
}

float JsonRead::Float(const Json::Value& v, const char* key, float def) {
  const Json::Value& m = Member(v, key);
  if (m.isNull()) return def;
  return AsFloatOr(m, key, def);
}

float JsonRead::AsFloat(const Json::Value& v, const char* what) { return AsFloatOr(v, what, 0.0f); }

float JsonRead::AsFloatOr(const Json::Value& m, const char* what, float def) {
  if (m.isBool()) return m.asBool() ? 1.0f : 0.0f;
  if (m.isNumeric()) {
    // asFloat would turn a number past the float range into infinity.
    const double d = m.asDouble();
    // With a default of 1, the value 1e39 gives 1 and a diagnostic, since the largest float is
    // about 3.4e38.
    if (std::isfinite(d) && std::fabs(d) <= std::numeric_limits<float>::max())
      return static_cast<float>(d);
    WrongType(what, "a number in the float range");
    return def;
  }
  WrongType(what, "a number");
  return def;
}

int JsonRead::Int(const Json::Value& v, const char* key, int def) {
  const Json::Value& m = Member(v, key);
  if (m.isNull()) return def;
  if (m.isBool()) return m.asBool() ? 1 : 0;
  if (m.isInt()) return m.asInt();
  if (m.isNumeric()) {
    double d = m.asDouble();
    // The fraction is cut towards zero: 2.7 gives 2 and -2.7 gives -2. The upper bound is
    // exclusive because 2147483648 is one past the largest int, and converting a double out of
    // range is undefined.
    if (d >= -2147483648.0 && d < 2147483648.0) return static_cast<int>(d);
  }
  WrongType(key, "an integer");
  return def;
}

bool JsonRead::Bool(const Json::Value& v, const char* key, bool def) {
  const Json::Value& m = Member(v, key);
  if (m.isNull()) return def;
  // A number is true unless it is zero, so 0.5 reads as true.
  if (m.isBool() || m.isNumeric()) return m.asBool();
  WrongType(key, "a boolean");
  return def;
}

std::string JsonRead::String(const Json::Value& v, const char* key, const std::string& def) {
  const Json::Value& m = Member(v, key);
  if (m.isNull()) return def;
  // Scalars become text: 12 reads as "12" and true as "true".
  if (m.isString() || m.isNumeric() || m.isBool()) return m.asString();
  WrongType(key, "a string");
  return def;
}

std::string JsonRead::AsString(const Json::Value& v, const char* what) {
  if (v.isString() || v.isNumeric() || v.isBool()) return v.asString();
  if (!v.isNull()) WrongType(what, "a string");
  return "";
}

const Json::Value& JsonRead::Array(const Json::Value& v, const char* key) {
  const Json::Value& m = Member(v, key);
  if (m.isNull() || m.isArray()) return m;
  WrongType(key, "an array");
  return Null();
}

const Json::Value& JsonRead::Object(const Json::Value& v, const char* key) {
  const Json::Value& m = Member(v, key);
  if (m.isNull() || m.isObject()) return m;
  WrongType(key, "an object");
  return Null();
}

JsonRead::FileResult JsonRead::ParseFile(const std::string& path, Json::Value& out,
                                         std::string& error) {
  std::ifstream file(path, std::ios::binary);
  if (!file) return FileResult::CannotOpen;
  Json::CharReaderBuilder builder;
  builder["collectComments"] = false;
  // Text after the value is a damaged file, not a comment to skip.
  builder["failIfExtra"] = true;
  bool parsed = false;
  // The parser throws past its nesting limit instead of reporting; that is one more way
  // for a file to be unparsable.
  try {
    parsed = Json::parseFromStream(builder, file, &out, &error);
  } catch (const std::exception& e) {
    error = e.what();
    out = Json::Value();
  }
  if (!parsed) {
    while (!error.empty() && (error.back() == '\n' || error.back() == ' ')) error.pop_back();
    return FileResult::Unparsable;
  }
  return FileResult::Ok;
}

Json::Value JsonRead::ParseFileOrFail(const std::string& path, const std::string& check,
                                      const std::string& unit, const std::string& what) {
  Json::Value value;
  std::string error;
  switch (ParseFile(path, value, error)) {
    case FileResult::CannotOpen:
      // FatalCheck does not return, so the cases need no break and a returned value was parsed in
      // full.
      FatalCheck(check, unit, path, "cannot open " + what);
    case FileResult::Unparsable:
      FatalCheck(check, unit, path, error);
    case FileResult::Ok:
      break;
  }
  return value;
}

JsonRead::Source::Source(const std::string& path) {
  if (!ENGINE) return;
  // Saved so that reads can nest: a component that reads its own file during a level load hands
  // the level's path back when done.
  previous_ = ENGINE->readingFile;
  ENGINE->readingFile = path;
}

JsonRead::Source::~Source() {
  if (ENGINE) ENGINE->readingFile = previous_;
}

JsonRead::Entry::Entry(const std::string& description) {
  if (!ENGINE) return;
  previous_ = ENGINE->readingEntry;
  ENGINE->readingEntry = description;
}

JsonRead::Entry::~Entry() {
  if (ENGINE) ENGINE->readingEntry = previous_;
}

std::string JsonRead::CurrentPlace() {
  if (!ENGINE || ENGINE->readingEntry.empty()) return CurrentSource();
  return CurrentSource() + ", " + ENGINE->readingEntry;
}

const std::string& JsonRead::CurrentSource() {
  static const std::string kUnknown = "(data)";
  return ENGINE && !ENGINE->readingFile.empty() ? ENGINE->readingFile : kUnknown;
}
