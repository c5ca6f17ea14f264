// Sorted "*.json" listing over std::filesystem.
#include "platform/Directory.h"

#include <algorithm>
#include <cctype>
#include <filesystem>

// Walks a single directory without descending, filters by file type and ending, then sorts,
// because directory iteration has no specified order.
std::vector<std::string> Directory::ListJson(const std::string& dir) {
  namespace fs = std::filesystem;
  std::vector<std::string> names;
  std::error_code ec;
  fs::directory_iterator it(dir.empty() ? "." : dir, ec), end;
  for (; !ec && it != end; it.increment(ec)) {
    // A failed type check skips just this entry, since increment then resets ec; a failed
    // increment ends the loop with the names found so far.
    if (!it->is_regular_file(ec)) continue;
    std::string name = it->path().filename().string();
    if (name.size() < 5) continue;
    std::string ext = name.substr(name.size() - 5);
    std::transform(ext.begin(), ext.end(), ext.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (ext == ".json") names.push_back(name);
  }
  std::sort(names.begin(), names.end());
  return names;
}
