// Window messages and focus handling.
#include "engine/WindowsSystem.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>

#include "engine/Diagnostic.h"
#include "engine/Engine.h"
#include "engine/Fatal.h"
#include "platform/QuitSignal.h"
#include "engine/Message.h"
#include "engine/Trace.h"
#include "platform/ReplayInput.h"

// Feeds window events into the engine. Update takes at most one message per call, writes it to the
// recording if there is one, clears ENGINE->running on a quit and passes it to WindowProc, which
// broadcasts keys, focus changes and resets to the other systems. WINDOW is set at the start of
// the constructor, before the window exists, and ENGINE must be set before Update runs.
WindowsSystem* WINDOW = nullptr;

namespace {

// Sound pauses while the window is in the background and resumes with the focus.
void TellFocus(bool active) {
  FocusMsg focus(active);
  Broadcast(&focus);
}

}  // namespace

WindowsSystem::WindowsSystem(int windowWidth, int windowHeight, int fullscreen,
                             std::unique_ptr<Platform> platformBackend)
    : platform(std::move(platformBackend)),
      fullscreenRequested(fullscreen),
      width(windowWidth),
      height(windowHeight) {
  WINDOW = this;
  // Uses the member, because platformBackend was moved from and is now null.
  if (!platform->CreateMainWindow("Quillmoor", width, height)) {
    // The platform's reason first, then the line whose exact text tools match.
    if (!platform->LastError().empty()) Diagnose("", "", "%s", platform->LastError().c_str());
    Diagnose("", "", "Windows not created!!!!");
    // Standard error says why, for whoever started the game without reading its output.
    const char* display = std::getenv("DISPLAY");
    // Flushed first so that buffered output comes before the standard error lines when both go to
    // one terminal.
    std::fflush(stdout);
    if (!display || !*display) {
      std::fprintf(stderr, "quillmoor: no window: no display to open (DISPLAY is not set)%s%s\n",
                   platform->LastError().empty() ? "" : "; ", platform->LastError().c_str());
    } else {
      std::fprintf(stderr,
                   "quillmoor: no window of %d x %d (windowsX, windowsY in data/config.ini) on display %s: %s\n",
                   width, height, display,
                   platform->LastError().empty() ? "the platform gave no reason" : platform->LastError().c_str());
    }
    ExitGame(3);
  }
}

WindowsSystem::~WindowsSystem() {
  // The test keeps the global intact if a newer WindowsSystem has already taken it over.
  if (WINDOW == this) WINDOW = nullptr;
}

void WindowsSystem::Update(float) {
  WindowMessage message;
  // A pending quit signal goes ahead of the platform's messages, which are not asked for in this
  // call. From here on it is treated like a Quit from the window, so it can be recorded too.
  if (QuitSignal::Take()) {
    message.type = WindowMessageType::Quit;
  } else if (!platform->TakeMessage(message, !ENGINE->windowActive)) {
    return;
  }
  if (ENGINE->record) {
    const std::string line = ReplayInput::Format(ENGINE->frame, message);
    // An empty line means there is nothing to record for this message. The flush gets each line
    // out at once, so an abrupt end of the process does not lose it.
    if (!line.empty()) ENGINE->record->Stream() << line << "\n" << std::flush;
  }
  if (message.type == WindowMessageType::Quit) {
    Trace("quit");
    // Just clears the flag; WindowProc still gets the message and ignores it.
    ENGINE->running = false;
  }
  WindowProc(message);
}

void WindowsSystem::WindowProc(const WindowMessage& message) {
  switch (message.type) {
    case WindowMessageType::Activate:
      if (message.wParam == 0) {
        // Set before the broadcasts, so receivers that look at windowActive see the new state.
        // Losing focus also broadcasts a reset, which gaining it does not; a wParam other than 0,
        // 1 or 2 changes nothing.
        ENGINE->windowActive = false;
        TellFocus(false);
        if (isFullscreen) platform->Minimize();
        ResetMessage reset;
        Broadcast(&reset);
      } else if (message.wParam == 1 || message.wParam == 2) {
        ENGINE->windowActive = true;
        TellFocus(true);
      }
      break;
    case WindowMessageType::RawKey: {
      char args[32];
      // Key 13 pressed gives "0x0D down". The trace comes before the broadcast, so it precedes
      // lines that the receivers trace.
      std::snprintf(args, sizeof args, "0x%02X %s", message.key, message.down ? "down" : "up");
      Trace("key", args);
      InputMessage input(message.down, message.key);
      Broadcast(&input);
      break;
    }
    case WindowMessageType::Create:
    case WindowMessageType::Destroy:
    case WindowMessageType::Paint:
    case WindowMessageType::Quit:
      break;
  }
}

void WindowsSystem::ToggleFullscreen() {
  if (platform->IsHeadless()) {
    isFullscreen = !isFullscreen;
  } else if (!isFullscreen) {
    // On failure the flag stays as it was and no resize is broadcast.
    if (!platform->EnterFullscreen()) return;
    isFullscreen = true;
  } else {
    platform->LeaveFullscreen(400, 100, width, height);
    isFullscreen = false;
  }
  // Sent after isFullscreen has changed, so receivers can read the new mode from it; headless runs
  // send it too.
  WindowResizedMsg resized;
  Broadcast(&resized);
}
