// Building the home test tree.
#include "tests/support/HomeTree.h"

#include <filesystem>

namespace fs = std::filesystem;

namespace {
const fs::path kSource = OSTRELS_SOURCE_DIR;
}

HomeTree::HomeTree() {
  const fs::path data = fs::path(Root()) / "data";
  for (const char* dir : {"Levels", "Archetypes"}) {
    fs::create_directories(data / dir);
    for (const auto& entry : fs::directory_iterator(kSource / "data" / dir))
      fs::copy_file(entry.path(), data / dir / entry.path().filename(),
                    fs::copy_options::overwrite_existing);
  }
  for (const char* generated : {"textures", "Sounds", "fonts"}) {
    std::error_code ec;
    fs::remove_all(data / generated, ec);
    fs::create_directory_symlink(kSource / "data" / generated, data / generated);
  }
  for (const char* manifest : {"TextureAnim.json", "SoundList.json"}) {
    std::error_code ec;
    fs::remove(data / manifest, ec);
    fs::create_symlink(kSource / "data" / manifest, data / manifest);
  }
}
