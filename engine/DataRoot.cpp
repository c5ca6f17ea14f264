// Finding the data tree.
#include "engine/DataRoot.h"

#include <unistd.h>

#include <filesystem>
#include <system_error>

#ifndef QUILLMOOR_DATADIR
// Builds an ordered list of directories that might hold the game's data, picks the first one with
// data/config.ini and makes it the process's working directory. Enter drives this: it passes the
// working directory, the executable's path and the configured directory through Candidates and
// Find, then calls chdir. Since that changes what relative paths mean, Anchor has to run before
// Enter.
#define QUILLMOOR_DATADIR "/usr/local/share/quillmoor"
#endif

namespace fs = std::filesystem;

std::vector<std::string> DataRoot::Candidates(const std::string& workingDir,
                                              const std::string& exePath,
                                              const std::string& installedDir) {
  std::vector<std::string> out;
  auto add = [&](const fs::path& p) {
    // Normalising is purely textual, so "/opt/./q" and "/opt/q" count as one place, while a
    // symlink and its target stay two.
    const std::string s = p.lexically_normal().string();
    if (s.empty()) return;
    for (const std::string& seen : out)
      if (seen == s) return;
    out.push_back(s);
  };
  if (!workingDir.empty()) add(workingDir);
  if (!exePath.empty()) {
    const fs::path exeDir = fs::path(exePath).parent_path();
    for (fs::path p = exeDir; !p.empty(); p = p.parent_path()) {
      add(p);
      // The parent of "/" is "/" itself, so without this break the walk would never end. For
      // /opt/q/bin/game it adds /opt/q/bin, /opt/q, /opt and /, then /opt/q/share/quillmoor.
      if (p == p.root_path()) break;
    }
    add(exeDir.parent_path() / "share" / "quillmoor");
  }
  if (!installedDir.empty()) add(installedDir);
  return out;
}

bool DataRoot::Holds(const std::string& dir) {
  std::error_code ec;
  // With ec passed, a missing or unreadable path yields false instead of throwing.
  return fs::is_regular_file(fs::path(dir) / "data" / "config.ini", ec);
}

std::string DataRoot::Find(const std::vector<std::string>& candidates, std::string& looked) {
  looked.clear();
  for (const std::string& dir : candidates) {
    if (Holds(dir)) return dir;
    if (!looked.empty()) looked += ", ";
    looked += dir;
  }
  return "";
}

void DataRoot::Anchor(const std::vector<std::string*>& paths) {
  std::error_code ec;
  const fs::path cwd = fs::current_path(ec);
  if (ec) return;
  for (std::string* path : paths)
    if (!path->empty() && fs::path(*path).is_relative()) *path = (cwd / *path).string();
}

bool DataRoot::Enter(std::string& looked) {
  std::error_code ec;
  const fs::path cwd = fs::current_path(ec);
  const std::string found =
      Find(Candidates(ec ? std::string() : cwd.string(), ExecutablePath(), InstalledDir()), looked);
  if (found.empty()) return false;
  if (!ec && fs::path(found) == cwd.lexically_normal()) return true;
  if (chdir(found.c_str()) != 0) {
    looked = found + " (cannot enter it)";
    return false;
  }
  return true;
}

std::string DataRoot::ExecutablePath() {
  std::error_code ec;
  const fs::path p = fs::read_symlink("/proc/self/exe", ec);
  return ec ? std::string() : p.string();
}

const char* DataRoot::InstalledDir() { return QUILLMOOR_DATADIR; }
