// A copy of the game's own data tree for the home chapter's tests: every level and
// archetype file as shipped (so a test may change one), with the generated pictures,
// fonts, sounds and their manifests linked in from the repository.
#pragma once
#include <json/value.h>

#include <string>

#include "tests/support/FixtureTree.h"

class HomeTree : public FixtureTree {
 public:
  HomeTree();

  // The parsed level file data/Levels/<name>.json of this tree.
  Json::Value Level(const std::string& name) const;
  // Rewrites data/Levels/<name>.json of this tree.
  void WriteLevel(const std::string& name, const Json::Value& level) const;
};
