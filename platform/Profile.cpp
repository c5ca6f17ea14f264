// INI reading for the settings file.
#include "platform/Profile.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <optional>

namespace {

// Looks up one setting per call by reading the INI file from the top, so nothing is cached and an
// edit to the file shows at the next call. GetInt and GetString both go through Lookup, which
// tells an absent key (nullopt) from an empty value. That difference matters to the callers: an
// empty value gives GetInt its default but GetString an empty string.
std::string Trim(const std::string& s) {
  size_t b = s.find_first_not_of(" \t\r\n");
  if (b == std::string::npos) return "";
  size_t e = s.find_last_not_of(" \t\r\n");
  return s.substr(b, e - b + 1);
}

bool EqualNoCase(const std::string& a, const std::string& b) {
  return a.size() == b.size() &&
         std::equal(a.begin(), a.end(), b.begin(), [](unsigned char x, unsigned char y) {
           return std::tolower(x) == std::tolower(y);
         });
}

// The raw value of section/key, or nothing when the file, section or key is absent.
std::optional<std::string> Lookup(const std::string& section, const std::string& key,
                                  const std::string& path) {
  std::ifstream file(path);
  if (!file) return std::nullopt;
  std::string line;
  bool inSection = false;
  while (std::getline(file, line)) {
    std::string t = Trim(line);
    if (t.empty() || t[0] == ';' || t[0] == '#') continue;
    if (t.front() == '[') {
      size_t close = t.find(']');
      // A header without its closing bracket ends the current section, so the keys below it are
      // skipped.
      inSection = close != std::string::npos && EqualNoCase(Trim(t.substr(1, close - 1)), section);
      continue;
    }
    if (!inSection) continue;
    size_t eq = t.find('=');
    if (eq == std::string::npos) continue;
    if (!EqualNoCase(Trim(t.substr(0, eq)), key)) continue;
    std::string value = Trim(t.substr(eq + 1));
    // The size check keeps a lone quote character from counting as both the opening and the
    // closing one.
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') &&
        value.back() == value.front())
      value = value.substr(1, value.size() - 2);
    // The first match wins; a later duplicate of the key is not read.
    return value;
  }
  return std::nullopt;
}

}  // namespace

int Profile::GetInt(const std::string& section, const std::string& key, int def,
                    const std::string& path) {
  std::optional<std::string> value = Lookup(section, key, path);
  if (!value || value->empty()) return def;
  const std::string& s = *value;
  size_t i = 0;
  bool negative = false;
  if (s[i] == '-' || s[i] == '+') negative = s[i++] == '-';
  long long n = 0;
  for (; i < s.size() && std::isdigit(static_cast<unsigned char>(s[i])); ++i) {
    n = n * 10 + (s[i] - '0');
    // Clamping at each digit keeps n * 10 from overflowing however long the number is;
    // "-9999999999" gives -2147483647.
    if (n > 0x7FFFFFFFLL) n = 0x7FFFFFFFLL;
  }
  return static_cast<int>(negative ? -n : n);
}

std::string Profile::GetString(const std::string& section, const std::string& key,
                               const std::string& def, const std::string& path) {
  return Lookup(section, key, path).value_or(def);
}
