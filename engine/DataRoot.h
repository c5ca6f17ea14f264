// Where the game's data tree (data/config.ini, data/..., Shaders/) is, so the game starts
// from a terminal anywhere, from a desktop menu, or installed under a prefix.
#pragma once
#include <string>
#include <vector>

class DataRoot {
 public:
  // The places tried, in order: the working directory (where tests and tools run it),
  // the executable's directory and each of its parents (a build directory inside the
  // source tree), <exe>/../share/quillmoor (an install moved to another prefix), and the
  // data directory the build was configured to install to.
  static std::vector<std::string> Candidates(const std::string& workingDir,
                                             const std::string& exePath,
                                             const std::string& installedDir);
  // A directory holds a data tree when it has data/config.ini.
  static bool Holds(const std::string& dir);
  // The first candidate holding a data tree; empty when none does. `looked` gets every
  // place tried, for the one line that says where.
  static std::string Find(const std::vector<std::string>& candidates, std::string& looked);
  // Makes the relative ones of paths (the command line's files) absolute against the
  // working directory, so that they keep naming the files the user meant after the game
  // enters its data tree, by --root or by the search.
  static void Anchor(const std::vector<std::string*>& paths);
  // Finds the tree and makes it the working directory. False with `looked` set when no
  // place holds a data tree.
  static bool Enter(std::string& looked);
  // This process's executable (/proc/self/exe), empty when unknown.
  static std::string ExecutablePath();
  // The data directory of an install, as configured at build time.
  static const char* InstalledDir();
};
