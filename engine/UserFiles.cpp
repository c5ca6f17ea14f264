// The player's files and where they go.
#include "engine/UserFiles.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "engine/Engine.h"
#include "engine/RunOptions.h"
#include "platform/OutputFile.h"

namespace {

// $VAR/quillmoor, or $HOME/<fallback>/quillmoor; empty when neither is set.
std::string XdgDir(const char* var, const char* fallback) {
  const char* base = std::getenv(var);
  // An empty or relative value is to be ignored, as the XDG rules say.
  if (base && base[0] == '/') return std::string(base) + "/quillmoor";
  // Reached when the variable is unset, empty or relative. With HOME=/home/player and the fallback
  // .config the result is /home/player/.config/quillmoor.
  const char* home = std::getenv("HOME");
  if (!home || !home[0]) return "";
  return std::string(home) + "/" + fallback + "/quillmoor";
}

// One of the four conditions is enough. The replay path is tested by itself, so a replay keeps no
// files whichever clock it runs on.
bool KeepsNoFiles(const RunOptions& o) {
  return o.VirtualClock() || o.RecordedClock() || o.control || !o.replayPath.empty();
}

std::string PathIn(const RunOptions& o, const char* var, const char* fallback, const char* name) {
  std::string dir;
  // The named directory is tested first, so it wins even for runs that otherwise keep no files.
  if (!o.configDir.empty()) dir = o.configDir;
  else if (!KeepsNoFiles(o)) dir = XdgDir(var, fallback);
  // An empty dir stays empty; joining it would give "/settings.ini", a path in the root directory.
  return dir.empty() ? dir : dir + "/" + name;
}

}  // namespace

std::string UserFiles::SettingsPath(const RunOptions& o) {
  return PathIn(o, "XDG_CONFIG_HOME", ".config", "settings.ini");
}

std::string UserFiles::ProgressPath(const RunOptions& o) {
  return PathIn(o, "XDG_DATA_HOME", ".local/share", "progress.json");
}

std::string UserFiles::SettingsPath() { return ENGINE ? SettingsPath(*ENGINE->options) : ""; }
std::string UserFiles::ProgressPath() { return ENGINE ? ProgressPath(*ENGINE->options) : ""; }

bool UserFiles::Write(const std::string& path, const std::string& bytes, std::string& error) {
  std::error_code ec;
  const std::filesystem::path dir = std::filesystem::path(path).parent_path();
  // A bare file name has no parent, so nothing is created and ec stays clear. A directory that
  // already exists is no error either.
  if (!dir.empty()) std::filesystem::create_directories(dir, ec);
  if (ec) {
    error = ec.message();
    return false;
  }
  return OutputFile::WriteWhole(path, bytes, error);
}
