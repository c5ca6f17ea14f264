// Building the menu test tree.
#include "tests/support/MenuTree.h"

#include <json/reader.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "tests/support/TestGame.h"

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

const Json::Value kNull;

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
  std::vector<std::string> args = {"--root", Root(), "--headless", "--trace", "--replay",
                                   Path("input.replay"), "--dump", Path("dump.json"),
                                   "--frames", std::to_string(frames)};
  if (!startLevel.empty()) {
    args.push_back("--start-level");
    args.push_back(startLevel);
  }
  return GameProcess::Run(args);
}

Json::Value MenuTree::Dump() const {
  std::ifstream in(Path("dump.json"));
  Json::Value v;
  Json::CharReaderBuilder builder;
  std::string errors;
  Json::parseFromStream(builder, in, &v, &errors);
  return v;
}

const Json::Value& DumpObject(const Json::Value& dump, const std::string& name) {
  for (const Json::Value& object : dump["objects"])
    if (object["name"].asString() == name) return object;
  return kNull;
}

const Json::Value& DumpComponent(const Json::Value& dump, const std::string& name, const std::string& type) {
  for (const Json::Value& c : DumpObject(dump, name)["components"])
    if (c["type"].asString() == type) return c;
  return kNull;
}

const Json::Value& DumpField(const Json::Value& dump, const std::string& name, const std::string& field) {
  return DumpComponent(dump, name, "Behaviour")["fields"][field];
}

void Tap(TestGame& game, uint16_t key) {
  game.Key(key, true);
  game.RunFrames(3);
  game.Key(key, false);
  game.RunFrames(2);
}

std::vector<std::string> Matching(const std::vector<std::string>& lines, const std::string& part) {
  std::vector<std::string> found;
  for (const std::string& line : lines)
    if (line.find(part) != std::string::npos) found.push_back(line);
  return found;
}
