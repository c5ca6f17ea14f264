// Directory listing for the archetype loader.
#pragma once
#include <string>
#include <vector>

class Directory {
 public:
  // File names (not paths) of the regular files directly in dir whose names end in
  // ".json" (any case), sorted byte-wise so that loading order is the same on every file
  // system. A missing directory lists nothing.
  static std::vector<std::string> ListJson(const std::string& dir);
};
