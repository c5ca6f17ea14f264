// Typed reads of JSON data. Every key is read with its default in one call: a missing
// key gives the default silently; a value of the wrong type (a string where a number
// belongs, a member of an array) reads like a missing key, with one diagnostic naming
// the file being read and the key. jsoncpp itself would throw on those.
#pragma once
#include <json/value.h>

#include <string>

class JsonRead {
 public:
  // v[key] when v is an object holding key; otherwise a null value.
  static const Json::Value& Member(const Json::Value& v, const char* key);
  static bool Has(const Json::Value& v, const char* key);

  static float Float(const Json::Value& v, const char* key, float def = 0.0f);
  static int Int(const Json::Value& v, const char* key, int def = 0);
  static bool Bool(const Json::Value& v, const char* key, bool def = false);
  static std::string String(const Json::Value& v, const char* key, const std::string& def = "");
  // An array member; a missing or mistyped one reads as empty.
  static const Json::Value& Array(const Json::Value& v, const char* key);
  // An object member (a block); a missing or mistyped one reads as null.
  static const Json::Value& Object(const Json::Value& v, const char* key);

  // Conversions of an element already in hand (array items).
  static std::string AsString(const Json::Value& v, const char* what);
  static float AsFloat(const Json::Value& v, const char* what);

  enum class FileResult { Ok, CannotOpen, Unparsable };
  // Parses path or stops the game: a file that cannot be opened or parsed fails check of
  // unit, naming the path (and the parser's message).
  static Json::Value ParseFileOrFail(const std::string& path, const std::string& check,
                                     const std::string& unit, const std::string& what = "the file");
  // Parses path into out; on Unparsable, error holds the parser's message.
  static FileResult ParseFile(const std::string& path, Json::Value& out, std::string& error);

  // The file named by wrong-type diagnostics; set by whoever is reading a file.
  class Source {
   public:
    explicit Source(const std::string& path);
    ~Source();
    Source(const Source&) = delete;
    Source& operator=(const Source&) = delete;

   private:
    std::string previous_;
  };
  static const std::string& CurrentSource();

  // The level entry being made, named by fatal checks while its object has no name yet.
  class Entry {
   public:
    explicit Entry(const std::string& description);
    ~Entry();
    Entry(const Entry&) = delete;
    Entry& operator=(const Entry&) = delete;

   private:
    std::string previous_;
  };
  // "file" or "file, entry 3 "Name" "Lamp"" while an entry is made.
  static std::string CurrentPlace();

 private:
  static void WrongType(const char* key, const char* expected);
  static float AsFloatOr(const Json::Value& m, const char* what, float def);
};
