// Building the menu test tree.
#include "tests/support/MenuTree.h"

#include <filesystem>

#include "tests/support/ReplayRun.h"

namespace fs = std::filesystem;

namespace {

const fs::path kSource = OSTRELS_SOURCE_DIR;

void CopyInto(const fs::path& from, const fs::path& to) {
  fs::create_directories(to.parent_path());
  fs::copy_file(from, to, fs::copy_options::overwrite_existing);
}

void LinkInto(const fs::path& target, const fs::path& link) {
  std::error_code ec;
  fs::remove_all(link, ec);
  fs::create_directory_symlink(target, link, ec);
  if (ec) fs::create_symlink(target, link);
}

}  // namespace

const std::vector<std::string>& MenuTree::MenuLevels() {
  static const std::vector<std::string> levels = {
      "SplashScreen", "Menu",      "PauseMenu",        "OptionMenu",      "OptionMenu_somnel",
      "HowToPlay",    "HowToPlay_somnel", "Credits_c", "Credits_Somnel_c"};
  return levels;
}

MenuTree::MenuTree() {
  const fs::path data = fs::path(Root()) / "data";
  std::vector<std::string> names = MenuLevels();
  for (const std::string& level : MenuLevels())
    CopyInto(kSource / "data/Levels" / (level + ".json"), data / "Levels" / (level + ".json"));
  for (const auto& entry : fs::directory_iterator(kSource / "data/Archetypes"))
    if (entry.path().filename().string().rfind("Menu", 0) == 0)
      CopyInto(entry.path(), data / "Archetypes" / entry.path().filename());
  const fs::path fixture = kSource / "tests/fixtures/menus/data";
  for (const char* dir : {"Levels", "Archetypes"}) {
    for (const auto& entry : fs::directory_iterator(fixture / dir)) {
      CopyInto(entry.path(), data / dir / entry.path().filename());
      if (std::string(dir) == "Levels") names.push_back(entry.path().stem().string());
    }
  }
  std::string list = "{ \"List\": [";
  for (size_t i = 0; i < names.size(); ++i)
    list += std::string(i ? ", " : " ") + "{ \"Name\": \"" + names[i] + "\" }";
  Write("data/Levels/LevelList.json", list + " ] }\n");
  for (const char* generated : {"textures", "Sounds", "fonts"})
    LinkInto(kSource / "data" / generated, data / generated);
  for (const char* manifest : {"TextureAnim.json", "SoundList.json"}) {
    std::error_code ec;
    fs::remove(data / manifest, ec);
    fs::create_symlink(kSource / "data" / manifest, data / manifest);
  }
}

GameResult MenuTree::Run(const std::string& replay, int frames, const std::string& startLevel) {
  Write("input.replay", replay);
  return PlayReplay({.root = Root(), .replay = Path("input.replay"), .frames = frames, .start = startLevel})
      .result;
}

Json::Value MenuTree::Dump() const { return dump::Read(Path("dump.json")); }
