// The options screen's choices, kept between runs in settings.ini:
//   [Settings]
//   fullscreen=0|1
//   mute=0|1
//   music=0..4      lit volume bars, a quarter each
//   effects=0..4
// Read at start-up after data/config.ini, which they override; written when the options
// screen is left.
#pragma once
#include <string>

struct UserSettings {
  bool fullscreen = false;
  bool muted = false;
  int musicBars = 1;
  int effectsBars = 1;

  enum class Loaded { Missing, Read, Unusable };
  // A missing file is silent (Missing); one that cannot be read or does not parse gives
  // one diagnostic and leaves out at its defaults (Unusable).
  static Loaded Load(const std::string& path, UserSettings& out);
  static UserSettings Parse(const std::string& text, bool& ok, std::string& why);
  std::string Text() const;
  // Writes the file atomically; a failure is one diagnostic and the game goes on.
  bool Save(const std::string& path) const;
};
