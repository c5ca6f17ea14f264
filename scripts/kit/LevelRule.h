// Which levels a row of a per-level table is for: the one level-name test every such
// table uses (music, footsteps, line tables, doors, draw order...). A rule is a list of
// tests and matches a level name that passes any of them; tables are tested in order,
// first match wins, so a catch-all row goes last.
#pragma once
#include <initializer_list>
#include <string>
#include <vector>

class LevelRule {
 public:
  // The name is name.
  static LevelRule Exact(const char* name);
  // The name contains part.
  static LevelRule Contains(const char* part);
  // The name contains part and not except.
  static LevelRule ContainsNot(const char* part, const char* except);
  // Any of the levels named.
  static LevelRule OneOf(std::initializer_list<const char*> names);
  // Any level (the last row of a table with a default).
  static LevelRule Every();
  // Matches when any of rules does; with none, no level.
  LevelRule(std::initializer_list<LevelRule> rules);
  LevelRule() = default;

  bool Matches(const std::string& level) const;

 private:
  enum class Test { Exact, Contains, ContainsNot };
  struct Part {
    Test test;
    const char* name;    // the level name (Exact) or a part of it
    const char* except;  // ContainsNot: a part the name must not contain
  };
  explicit LevelRule(Part part) : parts_{part} {}

  std::vector<Part> parts_;
};
