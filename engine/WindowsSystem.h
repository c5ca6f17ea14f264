// The first engine system: the game window, its message pump (one message per frame)
// and the window procedure that turns keys into InputMessages and focus changes into
// pausing. The platform backend (SDL window or headless) is owned here.
#pragma once
#include <memory>

#include "engine/System.h"
#include "platform/Platform.h"

class WindowsSystem : public System {
 public:
  // Creates the window (hidden) through platform. When that fails, prints
  // "Windows not created!!!!" and exits with status 3: there is nothing to play in.
  WindowsSystem(int windowWidth, int windowHeight, int fullscreen,
                std::unique_ptr<Platform> platformBackend);
  ~WindowsSystem() override;

  void Update(float dt) override;
  void Initialize() override {}
  void Clear() override {}

  // Switches between a bordered window and a borderless one covering the monitor.
  // Headless, it only flips isFullscreen.
  void ToggleFullscreen();
  // The window procedure: handles one message.
  void WindowProc(const WindowMessage& message);

  std::unique_ptr<Platform> platform;
  bool isFullscreen = false;
  int fullscreenRequested = 0;
  int width = 0;
  int height = 0;
};

extern WindowsSystem* WINDOW;
