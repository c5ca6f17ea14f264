// The game run by the fuzz targets over data files.
#include "tools/fuzzing/FuzzGame.h"

#include <unistd.h>

#include <climits>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>

#include "engine/Engine.h"
#include "engine/Fatal.h"
#include "engine/Game.h"
#include "logic/LogicSystem.h"
#include "objects/Level_Manager.h"
#include "physics/Physics.h"
#include "platform/ReplayInput.h"
#include "scripts/GameTables.h"
#include "tools/fuzzing/FuzzRooms.h"

namespace fs = std::filesystem;

namespace {

// Builds a scratch data tree once per FuzzGame, then plays any number of levels in it. Callers
// change files with Write and call Play, which enters the tree, starts the game, loops until it
// stops, shuts it down and goes back to the directory noted at construction. Written files stay in
// the tree from one Play to the next until they are overwritten.
const fs::path kSource = OSTRELS_SOURCE_DIR;

}  // namespace

FuzzGame::FuzzGame(const std::string& target) {
  // The process id keeps parallel runs of one target out of each other's trees.
  root_ = (fs::temp_directory_path() / ("ostrels-fuzz-" + target + "-" + std::to_string(getpid())))
              .string();
  std::error_code ec;
  // Clears a tree left under the same name, since copy_file and the symlink calls throw when their
  // destination exists.
  fs::remove_all(root_, ec);
  const fs::path data = fs::path(root_) / "data";
  for (const char* dir : {"Levels", "Archetypes"}) {
    fs::create_directories(data / dir);
    for (const auto& entry : fs::directory_iterator(kSource / "data" / dir))
      fs::copy_file(entry.path(), data / dir / entry.path().filename());
  }
  for (const char* file : {"config.ini", "TextureAnim.json", "SoundList.json"})
    fs::copy_file(kSource / "data" / file, data / file);
  for (const char* generated : {"textures", "Sounds", "fonts"})
    fs::create_directory_symlink(kSource / "data" / generated, data / generated);
  fs::create_directory_symlink(kSource / "Shaders", fs::path(root_) / "Shaders");

  // Read returns the whole text before Write truncates the same file. This changes the copy, not
  // the source tree.
  Write("Levels/LevelList.json", fuzzrooms::ListWithRoom(Read("Levels/LevelList.json")));

  char cwd[PATH_MAX];
  if (!getcwd(cwd, sizeof cwd)) throw std::runtime_error("getcwd failed");
  previousDir_ = cwd;
}

FuzzGame::~FuzzGame() {
  std::error_code ec;
  // remove_all deletes symlinks without following them, so the linked source directories survive.
  // The error code keeps the destructor from throwing.
  fs::remove_all(root_, ec);
}

void FuzzGame::Write(const std::string& relative, const uint8_t* data, size_t size) const {
  // Truncation matters: a short input must not keep the tail of a longer one before it.
  std::ofstream out(Data() + relative, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
}

void FuzzGame::Write(const std::string& relative, const std::string& text) const {
  Write(relative, reinterpret_cast<const uint8_t*>(text.data()), text.size());
}

// A file that cannot be opened gives an empty string, not an error.
std::string FuzzGame::Read(const std::string& relative) const {
  std::ifstream in(Data() + relative, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

bool FuzzGame::Play(const std::string& level) {
  static const GameTables tables = QuillmoorTables();
  // Parsed once per process; each run gets a copy, so playing it leaves this one unchanged.
  static ReplayInput walk = [] {
    ReplayInput replay;
    std::string error;
    if (!replay.Load((kSource / fuzzrooms::kWalk).string(), error)) throw std::runtime_error(error);
    return replay;
  }();
  RunOptions options;
  options.headless = true;
  options.frameMs = fuzzrooms::kFrameMs;
  // 150 frames of 16 ms make 2.4 seconds on the game's clock.
  options.frames = fuzzrooms::kFrames;
  options.startLevel = level;
  // What the game binary starts from: nothing is left of an earlier run.
  LOGIC_ACCUMULATOR = 0.0f;
  PHYSICS_ACCUMULATOR = 0.0f;
  PENDING_BEHAVIOUR = nullptr;
  // The game runs in its tree; the fuzzer, between inputs, where it was started (it reads
  // and writes the paths it was given there).
  if (chdir(root_.c_str()) != 0) throw std::runtime_error("cannot enter " + root_);
  bool ended = true;
  try {
    Game::StartUp(options, tables);
    *ENGINE->replay = walk;
    while (ENGINE->running && ENGINE->LoopPass()) {
    }
  } catch (const FatalExit&) {
    ended = false;
  } catch (const LevelNotFound&) {
    // The game's own answer to a request for an unlisted level outside a frame: status 1.
    ended = false;
  }
  // Reached after a normal end and after both caught exceptions, so the next Play starts a new
  // game.
  Game::ShutDown();
  if (chdir(previousDir_.c_str()) != 0) throw std::runtime_error("cannot return to " + previousDir_);
  return ended;
}
