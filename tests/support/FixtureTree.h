// Small data trees for tests: a level list, level files and archetypes written into a
// fresh temporary directory, ready for `--root` or for an in-process start-up.
#pragma once
#include <map>
#include <string>
#include <vector>

class FixtureTree {
 public:
  // A new empty tree with data/config.ini (1280 x 720, "Level_dir" "data/").
  FixtureTree();
  ~FixtureTree();
  FixtureTree(const FixtureTree&) = delete;
  FixtureTree& operator=(const FixtureTree&) = delete;

  const std::string& Root() const { return root_; }
  std::string Path(const std::string& relative) const { return root_ + "/" + relative; }

  // Writes text at a path relative to the root, making directories.
  void Write(const std::string& relative, const std::string& text) const;
  // data/Levels/<name>.json with the given "GameObjects" entries (JSON text each) and,
  // unless bg is empty, a "BG" colour. Also rewrites the level list to name every level
  // added so far.
  void AddLevel(const std::string& name, const std::vector<std::string>& entries,
                const std::string& bg = "");
  // data/Archetypes/<file>.json with the given JSON text.
  void AddArchetype(const std::string& file, const std::string& json) const;
  // Removes a file (for bad-data fixtures).
  void Remove(const std::string& relative) const;

 private:
  void WriteLevelList() const;

  std::string root_;
  std::vector<std::string> levels_;
};
