// The seam between the engine and the machine: the game window and its message queue,
// full screen, the GL context and buffer swaps. Two backends implement it: SdlPlatform
// (a real window) and HeadlessPlatform (no window, no GL; messages only from replays
// and tests). Nothing outside platform/ talks to SDL.
#pragma once
#include <deque>
#include <string>

#include "platform/WindowMessage.h"

class Platform {
 public:
  virtual ~Platform() = default;

  // Creates the (hidden) game window. False when it cannot be made.
  virtual bool CreateMainWindow(const std::string& title, int width, int height) = 0;
  // Shows the window once start-up has fixed its style.
  virtual void ShowWindow() = 0;
  virtual bool IsHeadless() const = 0;

  // Takes the oldest queued message, after moving pending machine events into the queue.
  // When background is set and frame pacing is on, waits up to 16 ms for an event, so a
  // window in the background does not spin a core.
  bool TakeMessage(WindowMessage& out, bool background);
  // Appends a message as if the machine had produced it (replays, control input, tests).
  void Post(const WindowMessage& message) {
    if (message.type == WindowMessageType::Activate) focused_ = message.wParam != 0;
    queue_.push_back(message);
  }
  size_t QueuedCount() const { return queue_.size(); }

  // Full screen is a borderless window covering the monitor the window is on, at the
  // desktop resolution. False when the monitor cannot be found.
  virtual bool EnterFullscreen() = 0;
  // Back to a bordered window at (x, y) with the given size.
  virtual void LeaveFullscreen(int x, int y, int width, int height) = 0;
  virtual void Minimize() = 0;
  // The drawable (client) area in pixels.
  virtual void GetDrawableSize(int& width, int& height) = 0;
  virtual void HideCursor() = 0;

  // A compatibility-profile, double-buffered GL context on the window. With vsync the
  // swap paces the loop; without it SwapBuffers waits for the next 1/60 s deadline.
  virtual bool CreateGLContext(bool vsync) = 0;
  // Why the last CreateMainWindow or CreateGLContext that returned false failed, for the
  // caller's report (the platform sits below the engine's diagnostics).
  virtual std::string LastError() const { return ""; }
  virtual void SwapBuffers() = 0;

  // Frame pacing (vsync or the 1/60 s deadline, the background wait). Off for the busy
  // loop of "vsync=0" and for runs on the virtual clock.
  void SetPacing(bool on) { pacing_ = on; }
  bool Pacing() const { return pacing_; }

  // Runs on the virtual clock must not depend on what the window system happens to do:
  // there, expose events (which do nothing) and focus events that do not change the
  // focus are not queued, so a replay gives the same trace with or without a window.
  void SetDeterministic(bool on) { deterministic_ = on; }

 protected:
  // Moves pending machine events into queue_, waiting up to waitMs for the first one.
  virtual void Pump(int waitMs) = 0;

  // Queues a message from the machine, applying the deterministic filter.
  void Queue(const WindowMessage& message);

  std::deque<WindowMessage> queue_;
  bool pacing_ = false;
  bool deterministic_ = false;
  bool focused_ = true;  // the focus as last queued; the engine starts active
};
