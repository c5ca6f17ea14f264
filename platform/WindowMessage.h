// The window messages the game loop understands, as the platform layer delivers them.
// They mirror the classic window-procedure messages the engine was designed around:
// one is taken per frame, whatever produced it (a real window, a replay or a test).
#pragma once
#include <cstdint>

enum class WindowMessageType {
  Create,
  Destroy,
  // wParam 0: the window went to the background; 1: it came back.
  Activate,
  Paint,
  // A raw keyboard record: a Windows virtual-key code going down or up.
  RawKey,
  Quit,
};

struct WindowMessage {
  WindowMessageType type = WindowMessageType::Paint;
  uint32_t wParam = 0;
  uint16_t key = 0;   // RawKey only
  bool down = false;  // RawKey only: true when the key went down
};
