// Reading and writing settings.ini.
#include "engine/UserSettings.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/Diagnostic.h"
#include "engine/UserFiles.h"

namespace {

// Turns the text of settings.ini into a UserSettings and back, all or nothing. Load reads the file
// and passes its text to Parse, where one bad line throws away what was read, so the caller gets a
// full parse or the defaults. Text writes the same four keys in the form Parse accepts, provided
// the bars are within 0 to kMaxBars, and Save hands that text to UserFiles::Write. An empty path
// stands for no file: Load answers Missing and Save succeeds without writing.
constexpr const char* kUnit = "Settings";
constexpr int kMaxBars = 4;

std::string Trim(const std::string& s) {
  // Including \r lets files with CRLF line ends parse, since getline removes just the \n.
  const size_t b = s.find_first_not_of(" \t\r");
  if (b == std::string::npos) return "";
  return s.substr(b, s.find_last_not_of(" \t\r") - b + 1);
}

bool Whole(const std::string& text, int low, int high, int& out) {
  // Two digits at most keep v at 99 or below, so it cannot overflow. "04" reads as 4; "", "-1" and
  // "100" fail and leave out untouched.
  if (text.empty() || text.size() > 2) return false;
  int v = 0;
  for (char c : text) {
    if (c < '0' || c > '9') return false;
    v = v * 10 + (c - '0');
  }
  if (v < low || v > high) return false;
  out = v;
  return true;
}

}  // namespace

UserSettings UserSettings::Parse(const std::string& text, bool& ok, std::string& why) {
  UserSettings s;
  ok = false;
  std::istringstream lines(text);
  std::string line;
  bool section = false;
  int lineNo = 0;
  while (std::getline(lines, line)) {
    // Counts blank and comment lines too, so the number in a message matches the file.
    ++lineNo;
    line = Trim(line);
    if (line.empty() || line[0] == ';' || line[0] == '#') continue;
    const std::string at = "line " + std::to_string(lineNo);
    if (line == "[Settings]") {
      section = true;
      continue;
    }
    const size_t eq = line.find('=');
    // Refuses a setting placed before the section header, and also another header such as
    // "[Other]", which has no '='.
    if (!section || eq == std::string::npos) {
      why = at + " is not a setting of [Settings]";
      return UserSettings{};
    }
    const std::string key = Trim(line.substr(0, eq));
    const std::string value = Trim(line.substr(eq + 1));
    int v = 0;
    bool good = false;
    // good is assigned inside the condition, after the key matches. An unknown key never sets it
    // and a bad value sets it to false, so both end in the one error below. When a key is
    // repeated, the last value wins.
    if (key == "fullscreen" && (good = Whole(value, 0, 1, v))) s.fullscreen = v != 0;
    else if (key == "mute" && (good = Whole(value, 0, 1, v))) s.muted = v != 0;
    else if (key == "music" && (good = Whole(value, 0, kMaxBars, v))) s.musicBars = v;
    else if (key == "effects" && (good = Whole(value, 0, kMaxBars, v))) s.effectsBars = v;
    if (!good) {
      why = at + ": '" + line + "' is no known setting with a usable value";
      return UserSettings{};
    }
  }
  // An empty file fails here, while a file with just the header passes and gives the defaults.
  if (!section) {
    why = "no [Settings] section";
    return UserSettings{};
  }
  ok = true;
  return s;
}

UserSettings::Loaded UserSettings::Load(const std::string& path, UserSettings& out) {
  // Reset first, so that each early return below leaves the defaults in out.
  out = UserSettings{};
  if (path.empty()) return Loaded::Missing;
  std::error_code ec;
  // Tested before opening because opening a directory for reading can succeed on Linux and fail
  // only at the read. With ec, a missing path gives false instead of throwing and goes on to the
  // open.
  if (std::filesystem::is_directory(path, ec)) {
    Diagnose(kUnit, path, "cannot read it (a directory); the options take their defaults");
    return Loaded::Unusable;
  }
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    // errno comes from the failed open, so nothing that could change it may be put in between.
    if (errno == ENOENT) return Loaded::Missing;
    Diagnose(kUnit, path, "cannot read it (%s); the options take their defaults",
             std::strerror(errno));
    return Loaded::Unusable;
  }
  std::ostringstream text;
  text << in.rdbuf();
  if (in.bad()) {
    Diagnose(kUnit, path, "cannot read it; the options take their defaults");
    return Loaded::Unusable;
  }
  bool ok = false;
  std::string why;
  const UserSettings read = Parse(text.str(), ok, why);
  if (!ok) {
    Diagnose(kUnit, path, "%s; the options take their defaults", why.c_str());
    return Loaded::Unusable;
  }
  out = read;
  return Loaded::Read;
}

std::string UserSettings::Text() const {
  std::ostringstream out;
  out << "[Settings]\n"
      << "fullscreen=" << (fullscreen ? 1 : 0) << "\n"
      << "mute=" << (muted ? 1 : 0) << "\n"
      << "music=" << musicBars << "\n"
      << "effects=" << effectsBars << "\n";
  return out.str();
}

bool UserSettings::Save(const std::string& path) const {
  if (path.empty()) return true;
  std::string error;
  if (UserFiles::Write(path, Text(), error)) return true;
  Diagnose(kUnit, path, "cannot save the options (%s); they last until the game ends",
           error.c_str());
  return false;
}
