// SIGTERM and SIGINT as the player's quit: the handler only notes the signal, and the
// window system takes it as the quit message at the start of the next frame, so every run
// (window, headless, --control) ends the same clean way: its trace flushed, its dump and
// record written, status 0. A second signal acts as if no handler were there, so a game
// stuck somewhere can still be stopped.
#pragma once

class QuitSignal {
 public:
  // Installed before start-up: a signal during a long load waits for the first frame.
  static void Install();
  // True once a signal came in, until Take() answered it.
  static bool Raised();
  // Raised(), and forgets it.
  static bool Take();
};
