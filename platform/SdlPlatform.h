// The real window over SDL2 (X11 video driver, OpenGL compatibility context).
#pragma once
#include <cstdint>
#include <map>
#include <vector>

#include "platform/PadInput.h"
#include "platform/FramePacer.h"
#include "platform/Platform.h"

struct SDL_Window;
union SDL_Event;
struct _SDL_GameController;

class SdlPlatform : public Platform {
 public:
  SdlPlatform();
  ~SdlPlatform() override;

  bool CreateMainWindow(const std::string& title, int width, int height) override;
  void ShowWindow() override;
  bool IsHeadless() const override { return false; }
  bool EnterFullscreen() override;
  void LeaveFullscreen(int x, int y, int width, int height) override;
  void Minimize() override;
  void GetDrawableSize(int& width, int& height) override;
  void HideCursor() override;
  bool CreateGLContext(bool vsync) override;
  std::string LastError() const override { return error_; }
  void SwapBuffers() override;

  // For tests: the SDL window id of the game window (0 when there is none).
  uint32_t WindowId() const;

 protected:
  void Pump(int waitMs) override;

 private:
  void Translate(const SDL_Event& event);
  // Pads: opened as they are plugged in (SDL reports those present at start-up the same
  // way), their controls queued as the keys they stand for.
  void TranslatePad(const SDL_Event& event);
  void QueuePadKeys(const std::vector<PadKeyChange>& changes);

  SDL_Window* window_ = nullptr;
  void* context_ = nullptr;
  bool vsyncActive_ = false;
  std::string error_;  // the last start-up failure, with SDL's reason
  FramePacer pacer_;  // performance-counter ticks
  std::map<int, _SDL_GameController*> pads_;  // by SDL joystick instance id; owned
  PadInput padInput_;
};
