// Level-name tests: plain substring and equality tests on the exact name, case included.
#include "scripts/kit/LevelRule.h"

// Turns a choice of level names into a list of tests, which Matches tries in order until one
// passes, so an added test can only widen a rule.
LevelRule LevelRule::Exact(const char* name) { return LevelRule(Part{Test::Exact, name, nullptr}); }

LevelRule LevelRule::Contains(const char* part) {
  return LevelRule(Part{Test::Contains, part, nullptr});
}

LevelRule LevelRule::ContainsNot(const char* part, const char* except) {
  return LevelRule(Part{Test::ContainsNot, part, except});
}

LevelRule LevelRule::OneOf(std::initializer_list<const char*> names) {
  LevelRule rule;
  // The rule keeps the pointer, not a copy of the text, so each name must outlive the rule, as a
  // literal does.
  for (const char* name : names) rule.parts_.push_back({Test::Exact, name, nullptr});
  return rule;
}

LevelRule LevelRule::Every() { return Contains(""); }

LevelRule::LevelRule(std::initializer_list<LevelRule> rules) {
  for (const LevelRule& rule : rules)
    parts_.insert(parts_.end(), rule.parts_.begin(), rule.parts_.end());
}

bool LevelRule::Matches(const std::string& level) const {
  for (const Part& part : parts_) {
    switch (part.test) {
      case Test::Exact:
        if (level == part.name) return true;
        break;
      case Test::Contains:
        if (level.find(part.name) != std::string::npos) return true;
        break;
      case Test::ContainsNot:
        // With part "Library" and except "Somnel", "Library_1" passes and "Library_1_Somnel" does
        // not. A failed test only moves on, so a later one may still accept the name.
        if (level.find(part.name) != std::string::npos &&
            level.find(part.except) == std::string::npos)
          return true;
        break;
    }
  }
  return false;
}
