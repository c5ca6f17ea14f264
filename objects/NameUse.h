// A name a component or a script finds something by, as its data or code gives it: the
// level check compares every one with the manifests and the script table.
#pragma once
#include <string>
#include <vector>

struct NameUse {
  const char* kind;  // "texture", "animation", "sound", "font" or "script"
  std::string name;
};

using NameUses = std::vector<NameUse>;
