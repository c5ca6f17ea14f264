// SDL2 window, events and GL context.
#include "platform/SdlPlatform.h"

#include <SDL.h>

#include "platform/KeyTable.h"

namespace {

// Everything but keys, pads, focus, expose and quit is dropped before it reaches SDL's
// queue: one message is taken per frame, so a moving mouse would otherwise delay key
// presses. The pads' raw joystick events stay on: SDL makes the controller events of them.
constexpr uint32_t kIgnoredEvents[] = {
    SDL_MOUSEMOTION,   SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP, SDL_MOUSEWHEEL,
    SDL_TEXTINPUT,     SDL_TEXTEDITING,     SDL_KEYMAPCHANGED, SDL_FINGERDOWN,
    SDL_FINGERUP,      SDL_FINGERMOTION,    SDL_DROPFILE,      SDL_DROPTEXT,
    SDL_DROPBEGIN,     SDL_DROPCOMPLETE,    SDL_CLIPBOARDUPDATE, SDL_SYSWMEVENT,
    SDL_JOYBALLMOTION, SDL_CONTROLLERTOUCHPADDOWN, SDL_CONTROLLERTOUCHPADMOTION,
    SDL_CONTROLLERTOUCHPADUP, SDL_CONTROLLERSENSORUPDATE, SDL_AUDIODEVICEADDED,
    SDL_AUDIODEVICEREMOVED, SDL_RENDER_TARGETS_RESET, SDL_RENDER_DEVICE_RESET,
};

// The controller buttons the game reads; the rest give nothing.
struct PadButtonRow {
  SDL_GameControllerButton sdl;
  PadButton button;
};
constexpr PadButtonRow kPadButtons[] = {
    {SDL_CONTROLLER_BUTTON_A, PadButton::A},
    {SDL_CONTROLLER_BUTTON_B, PadButton::B},
    {SDL_CONTROLLER_BUTTON_X, PadButton::X},
    {SDL_CONTROLLER_BUTTON_Y, PadButton::Y},
    {SDL_CONTROLLER_BUTTON_BACK, PadButton::Back},
    {SDL_CONTROLLER_BUTTON_START, PadButton::Start},
    {SDL_CONTROLLER_BUTTON_DPAD_UP, PadButton::DpadUp},
    {SDL_CONTROLLER_BUTTON_DPAD_DOWN, PadButton::DpadDown},
    {SDL_CONTROLLER_BUTTON_DPAD_LEFT, PadButton::DpadLeft},
    {SDL_CONTROLLER_BUTTON_DPAD_RIGHT, PadButton::DpadRight},
};

}  // namespace

SdlPlatform::SdlPlatform() = default;

SdlPlatform::~SdlPlatform() {
  for (auto& [id, pad] : pads_) SDL_GameControllerClose(pad);
  if (context_) SDL_GL_DeleteContext(context_);
  if (window_) SDL_DestroyWindow(window_);
  SDL_Quit();
}

bool SdlPlatform::CreateMainWindow(const std::string& title, int width, int height) {
  // Debian's GLEW resolves entry points through GLX, so the window must be an X11 one.
  SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "x11", SDL_HINT_DEFAULT);
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    error_ = std::string("SDL video start-up failed: ") + SDL_GetError();
    return false;
  }
  for (uint32_t type : kIgnoredEvents) SDL_EventState(type, SDL_IGNORE);
  // Pads are a bonus: without them (no device access, no driver) the keyboard still plays.
  // SDL reads its own mapping database and SDL_GAMECONTROLLERCONFIG for unusual pads.
  SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER);

  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_COMPATIBILITY);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_ALPHA_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
  SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);

  window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED,
                             width, height, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
  if (!window_) {
    error_ = std::string("SDL window creation failed: ") + SDL_GetError();
    return false;
  }
  SDL_SetWindowResizable(window_, SDL_FALSE);
  return true;
}

void SdlPlatform::ShowWindow() {
  if (!window_) return;
  SDL_ShowWindow(window_);
  SDL_RaiseWindow(window_);
}

bool SdlPlatform::EnterFullscreen() {
  if (!window_ || SDL_GetWindowDisplayIndex(window_) < 0) return false;
  return SDL_SetWindowFullscreen(window_, SDL_WINDOW_FULLSCREEN_DESKTOP) == 0;
}

void SdlPlatform::LeaveFullscreen(int x, int y, int width, int height) {
  if (!window_) return;
  SDL_SetWindowFullscreen(window_, 0);
  SDL_SetWindowSize(window_, width, height);
  SDL_SetWindowPosition(window_, x, y);
  SDL_ShowWindow(window_);
}

void SdlPlatform::Minimize() {
  if (window_) SDL_MinimizeWindow(window_);
}

void SdlPlatform::GetDrawableSize(int& width, int& height) {
  width = height = 0;
  if (window_) SDL_GL_GetDrawableSize(window_, &width, &height);
}

void SdlPlatform::HideCursor() { SDL_ShowCursor(SDL_DISABLE); }

bool SdlPlatform::CreateGLContext(bool vsync) {
  if (!window_) return false;
  context_ = SDL_GL_CreateContext(window_);
  if (!context_) {
    error_ = std::string("GL context creation failed: ") + SDL_GetError();
    return false;
  }
  SDL_GL_MakeCurrent(window_, context_);
  vsyncActive_ = vsync && SDL_GL_SetSwapInterval(1) == 0 && SDL_GL_GetSwapInterval() == 1;
  pacer_.Start(SDL_GetPerformanceFrequency(), vsyncActive_);
  return true;
}

void SdlPlatform::SwapBuffers() {
  if (!window_) return;
  const uint64_t freq = SDL_GetPerformanceFrequency();
  const uint64_t before = SDL_GetPerformanceCounter();
  SDL_GL_SwapWindow(window_);
  if (!pacing_) return;
  const uint64_t start = pacer_.AfterSwap(before, SDL_GetPerformanceCounter());
  while (true) {
    uint64_t t = SDL_GetPerformanceCounter();
    if (t >= start) break;
    uint32_t ms = static_cast<uint32_t>((start - t) * 1000 / freq);
    SDL_Delay(ms > 1 ? ms - 1 : 0);
    if (ms <= 1) {
      while (SDL_GetPerformanceCounter() < start) {
      }
      break;
    }
  }
}

uint32_t SdlPlatform::WindowId() const { return window_ ? SDL_GetWindowID(window_) : 0; }

void SdlPlatform::Pump(int waitMs) {
  SDL_Event event;
  if (waitMs > 0) {
    if (SDL_WaitEventTimeout(&event, waitMs)) Translate(event);
  }
  while (SDL_PollEvent(&event)) Translate(event);
}

void SdlPlatform::Translate(const SDL_Event& event) {
  WindowMessage message;
  switch (event.type) {
    case SDL_QUIT:
      message.type = WindowMessageType::Quit;
      break;
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
      std::optional<uint16_t> vk = VirtualKeyFromScancode(event.key.keysym.scancode);
      if (!vk) return;
      // SDL invents a key-up for a key held while the window loses focus. Such a key
      // must never report a press, so a key-up taken while we lack the focus is dropped.
      if (event.type == SDL_KEYUP && SDL_GetKeyboardFocus() != window_) return;
      message.type = WindowMessageType::RawKey;
      message.key = *vk;
      message.down = event.type == SDL_KEYDOWN;
      break;
    }
    case SDL_WINDOWEVENT:
      switch (event.window.event) {
        case SDL_WINDOWEVENT_FOCUS_GAINED:
          message.type = WindowMessageType::Activate;
          message.wParam = 1;
          break;
        case SDL_WINDOWEVENT_FOCUS_LOST:
          message.type = WindowMessageType::Activate;
          message.wParam = 0;
          break;
        case SDL_WINDOWEVENT_EXPOSED:
          message.type = WindowMessageType::Paint;
          break;
        default:
          return;
      }
      break;
    case SDL_CONTROLLERDEVICEADDED:
    case SDL_CONTROLLERDEVICEREMOVED:
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP:
    case SDL_CONTROLLERAXISMOTION:
      TranslatePad(event);
      return;
    default:
      return;
  }
  Queue(message);
}

void SdlPlatform::TranslatePad(const SDL_Event& event) {
  switch (event.type) {
    case SDL_CONTROLLERDEVICEADDED: {
      SDL_GameController* pad = SDL_GameControllerOpen(event.cdevice.which);
      if (!pad) return;
      const int id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(pad));
      // A pad present at start-up may be announced twice; SDL counts each open.
      if (!pads_.emplace(id, pad).second) SDL_GameControllerClose(pad);
      return;
    }
    case SDL_CONTROLLERDEVICEREMOVED: {
      // Whatever the pad held lets go, or the hero would walk on with nobody holding it.
      QueuePadKeys(padInput_.Remove(event.cdevice.which));
      auto it = pads_.find(event.cdevice.which);
      if (it == pads_.end()) return;
      SDL_GameControllerClose(it->second);
      pads_.erase(it);
      return;
    }
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP:
      for (const PadButtonRow& row : kPadButtons)
        if (row.sdl == event.cbutton.button)
          QueuePadKeys(padInput_.Button(event.cbutton.which, row.button,
                                        event.type == SDL_CONTROLLERBUTTONDOWN));
      return;
    case SDL_CONTROLLERAXISMOTION: {
      if (event.caxis.axis != SDL_CONTROLLER_AXIS_LEFTX &&
          event.caxis.axis != SDL_CONTROLLER_AXIS_LEFTY)
        return;
      auto it = pads_.find(event.caxis.which);
      if (it == pads_.end()) return;
      // Both axes at once, as the pad holds them now: the dominant one decides.
      SDL_GameController* pad = it->second;
      const float x = PadInput::AxisValue(SDL_GameControllerGetAxis(pad, SDL_CONTROLLER_AXIS_LEFTX));
      const float y = PadInput::AxisValue(SDL_GameControllerGetAxis(pad, SDL_CONTROLLER_AXIS_LEFTY));
      QueuePadKeys(padInput_.Stick(event.caxis.which, x, y));
      return;
    }
    default:
      return;
  }
}

void SdlPlatform::QueuePadKeys(const std::vector<PadKeyChange>& changes) {
  for (const PadKeyChange& change : changes) {
    WindowMessage message;
    message.type = WindowMessageType::RawKey;
    message.key = change.key;
    message.down = change.down;
    Queue(message);
  }
}
