// Reading the settings file with the semantics of the classic INI profile functions:
// sections and keys match case-insensitively, an integer key yields its leading digits,
// an absent key (or an absent file) yields the caller's default.
#pragma once
#include <string>

class Profile {
 public:
  // Integer value of key: optional sign and leading digits ("12abc" is 12, "abc" is 0);
  // def when the key is absent or its value is empty.
  static int GetInt(const std::string& section, const std::string& key, int def,
                    const std::string& path);
  // String value of key, whole (no length cut), surrounding quotes removed; def when the
  // key is absent. A key present with an empty value yields "".
  static std::string GetString(const std::string& section, const std::string& key,
                               const std::string& def, const std::string& path);
};
