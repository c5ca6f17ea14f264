// Fixture trees in temporary directories.
#include "tests/support/FixtureTree.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>

namespace fs = std::filesystem;

FixtureTree::FixtureTree() {
  std::string pattern = (fs::temp_directory_path() / "ostrels-fixture-XXXXXX").string();
  if (!mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
  root_ = pattern;
  Write("data/config.ini",
        "[Setting]\nwindowsX=1280\nwindowsY=720\nfullscreen=0\nLevel_dir=data/\nvsync=1\n");
  fs::create_directories(Path("data/Archetypes"));
  WriteLevelList();
}

FixtureTree::~FixtureTree() {
  std::error_code ec;
  if (!std::getenv("OSTRELS_KEEP_FIXTURES")) fs::remove_all(root_, ec);
}

void FixtureTree::Write(const std::string& relative, const std::string& text) const {
  fs::path path = Path(relative);
  fs::create_directories(path.parent_path());
  std::ofstream out(path, std::ios::binary);
  out << text;
}

void FixtureTree::AddLevel(const std::string& name, const std::vector<std::string>& entries,
                           const std::string& bg) {
  std::string text = "{\n";
  if (!bg.empty()) text += "  \"BG\": " + bg + ",\n";
  text += "  \"GameObjects\": [\n";
  for (size_t i = 0; i < entries.size(); ++i)
    text += "    " + entries[i] + (i + 1 < entries.size() ? ",\n" : "\n");
  text += "  ]\n}\n";
  Write("data/Levels/" + name + ".json", text);
  bool known = false;
  for (const std::string& level : levels_) known = known || level == name;
  if (!known) levels_.push_back(name);
  WriteLevelList();
}

void FixtureTree::AddArchetype(const std::string& file, const std::string& json) const {
  Write("data/Archetypes/" + file + ".json", json);
}

void FixtureTree::Remove(const std::string& relative) const {
  std::error_code ec;
  fs::remove(Path(relative), ec);
}

void FixtureTree::WriteLevelList() const {
  std::string text = "{ \"List\": [";
  for (size_t i = 0; i < levels_.size(); ++i)
    text += std::string(i ? ", " : " ") + "{ \"Name\": \"" + levels_[i] + "\" }";
  text += " ] }\n";
  Write("data/Levels/LevelList.json", text);
}
