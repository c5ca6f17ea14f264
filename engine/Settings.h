// The settings file "data/config.ini", section "Setting", read once at start-up.
#pragma once
#include <string>

struct Settings {
  int showconsole = 0;  // read and ignored
  int windowsX = 0;     // window width in pixels
  int windowsY = 0;
  int fullscreen = 0;   // non-zero: full screen right after the window is shown
  int vsync = 1;        // 0: the busy loop with no frame pacing
  // Prefix glued, with no separator, before "Levels/..." and "Archetypes/".
  std::string levelDir;

  // A missing window size (0 or less) becomes 1920 x 1080, with a diagnostic.
  static Settings Read(const std::string& path);
};
