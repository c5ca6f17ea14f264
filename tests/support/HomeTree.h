// A copy of the game's own data tree for the home chapter's tests: every level and
// archetype file as shipped (so a test may change one), with the generated pictures,
// fonts, sounds and their manifests linked in from the repository.
#pragma once
#include "tests/support/FixtureTree.h"

class HomeTree : public FixtureTree {
 public:
  HomeTree();
};
