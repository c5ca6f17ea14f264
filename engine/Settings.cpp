// Settings reading.
#include "engine/Settings.h"

#include <fstream>

#include "engine/Diagnostic.h"
#include "platform/Profile.h"

// Reads the settings key by key, each with its own default, and replaces an unusable window size
// before returning.
Settings Settings::Read(const std::string& path) {
  Settings s;
  if (!std::ifstream(path))
    Diagnose("Settings", path, "cannot open the settings file; every setting takes its default");
  s.showconsole = Profile::GetInt("Setting", "showconsole", 0, path);
  s.windowsX = Profile::GetInt("Setting", "windowsX", 0, path);
  s.windowsY = Profile::GetInt("Setting", "windowsY", 0, path);
  s.fullscreen = Profile::GetInt("Setting", "fullscreen", 0, path);
  s.vsync = Profile::GetInt("Setting", "vsync", 1, path);
  s.levelDir = Profile::GetString("Setting", "Level_dir", "Level not found", path);
  // One bad dimension replaces both: 1280 x 0 becomes 1920 x 1080. The diagnostic comes before the
  // assignments so that it shows the values from the file.
  if (s.windowsX <= 0 || s.windowsY <= 0) {
    Diagnose("Settings", path, "no usable window size (%d x %d); using 1920 x 1080", s.windowsX,
             s.windowsY);
    s.windowsX = 1920;
    s.windowsY = 1080;
  }
  return s;
}
