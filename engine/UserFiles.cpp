// The player's files and where they go.
#include "engine/UserFiles.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <system_error>

#include "engine/Engine.h"
#include "engine/RunOptions.h"

namespace {

// $VAR/quillmoor, or $HOME/<fallback>/quillmoor; empty when neither is set.
std::string XdgDir(const char* var, const char* fallback) {
  const char* base = std::getenv(var);
  // An empty or relative value is to be ignored, as the XDG rules say.
  if (base && base[0] == '/') return std::string(base) + "/quillmoor";
  const char* home = std::getenv("HOME");
  if (!home || !home[0]) return "";
  return std::string(home) + "/" + fallback + "/quillmoor";
}

bool KeepsNoFiles(const RunOptions& o) {
  return o.VirtualClock() || o.RecordedClock() || o.control || !o.replayPath.empty();
}

std::string PathIn(const RunOptions& o, const char* var, const char* fallback, const char* name) {
  std::string dir;
  if (!o.configDir.empty()) dir = o.configDir;
  else if (!KeepsNoFiles(o)) dir = XdgDir(var, fallback);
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
  if (!dir.empty()) std::filesystem::create_directories(dir, ec);
  if (ec) {
    error = ec.message();
    return false;
  }
  // The temporary file sits beside the target, so the rename never crosses a file system
  // and a reader finds the old file or the new one, never half of one.
  const std::string name = std::filesystem::path(path).filename().string();
  const std::string temp =
      (dir.empty() ? std::string() : dir.string() + "/") + "." + name + ".tmp-" + std::to_string(getpid());
  const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) {
    error = std::strerror(errno);
    return false;
  }
  size_t done = 0;
  bool ok = true;
  while (ok && done < bytes.size()) {
    const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) ok = false;
    else done += static_cast<size_t>(n);
  }
  if (ok && ::fsync(fd) != 0) ok = false;
  if (!ok) error = std::strerror(errno);
  if (::close(fd) != 0 && ok) {
    ok = false;
    error = std::strerror(errno);
  }
  if (ok && std::rename(temp.c_str(), path.c_str()) != 0) {
    ok = false;
    error = std::strerror(errno);
  }
  if (!ok) ::unlink(temp.c_str());
  return ok;
}
