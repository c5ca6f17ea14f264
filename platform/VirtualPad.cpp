// The software pad over SDL's virtual joystick driver.
#include "platform/VirtualPad.h"

#include <SDL.h>

#include <cmath>

namespace {

SDL_GameControllerButton SdlButton(PadButton button) {
  switch (button) {
    case PadButton::A: return SDL_CONTROLLER_BUTTON_A;
    case PadButton::B: return SDL_CONTROLLER_BUTTON_B;
    case PadButton::X: return SDL_CONTROLLER_BUTTON_X;
    case PadButton::Y: return SDL_CONTROLLER_BUTTON_Y;
    case PadButton::Back: return SDL_CONTROLLER_BUTTON_BACK;
    case PadButton::Start: return SDL_CONTROLLER_BUTTON_START;
    case PadButton::DpadUp: return SDL_CONTROLLER_BUTTON_DPAD_UP;
    case PadButton::DpadDown: return SDL_CONTROLLER_BUTTON_DPAD_DOWN;
    case PadButton::DpadLeft: return SDL_CONTROLLER_BUTTON_DPAD_LEFT;
    case PadButton::DpadRight: return SDL_CONTROLLER_BUTTON_DPAD_RIGHT;
  }
  return SDL_CONTROLLER_BUTTON_INVALID;
}

Sint16 RawAxis(float value) {
  return static_cast<Sint16>(std::lround(std::fmax(-1.0f, std::fmin(1.0f, value)) * 32767.0f));
}

}  // namespace

bool VirtualPad::Attach() {
  Detach();
  // The controller type makes SDL give the joystick the standard pad's mapping: button i
  // is controller button i, axis i is controller axis i.
  deviceIndex_ = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER,
                                           SDL_CONTROLLER_AXIS_MAX, SDL_CONTROLLER_BUTTON_MAX, 0);
  if (deviceIndex_ < 0) {
    error_ = std::string("attaching the virtual pad failed: ") + SDL_GetError();
    return false;
  }
  return Open();
}

bool VirtualPad::AttachUnmapped(const std::string& name, int buttons) {
  Detach();
  name_ = name;
  SDL_VirtualJoystickDesc desc;
  SDL_zero(desc);
  desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
  desc.type = SDL_JOYSTICK_TYPE_UNKNOWN;
  desc.naxes = 2;
  desc.nbuttons = static_cast<Uint16>(buttons);
  desc.name = name_.c_str();
  // SDL looks mappings up by a GUID made of the USB ids; one made of the name alone is
  // never matched. These are the pid.codes test ids.
  desc.vendor_id = 0x1209;
  desc.product_id = 0x0001;
  deviceIndex_ = SDL_JoystickAttachVirtualEx(&desc);
  if (deviceIndex_ < 0) {
    error_ = std::string("attaching the virtual joystick failed: ") + SDL_GetError();
    return false;
  }
  return Open();
}

std::string VirtualPad::Guid() const {
  if (!joystick_) return "";
  char text[33];
  SDL_JoystickGetGUIDString(SDL_JoystickGetGUID(joystick_), text, sizeof text);
  return text;
}

std::string VirtualPad::UnmappedGuid(const std::string& name, int buttons) {
  const bool started = SDL_WasInit(SDL_INIT_JOYSTICK) != 0;
  if (!started && SDL_InitSubSystem(SDL_INIT_JOYSTICK) != 0) return "";
  std::string guid;
  {
    VirtualPad pad;
    if (pad.AttachUnmapped(name, buttons)) guid = pad.Guid();
  }
  if (!started) SDL_QuitSubSystem(SDL_INIT_JOYSTICK);
  return guid;
}

bool VirtualPad::Open() {
  joystick_ = SDL_JoystickOpen(deviceIndex_);
  if (!joystick_) {
    error_ = std::string("opening the virtual pad failed: ") + SDL_GetError();
    SDL_JoystickDetachVirtual(deviceIndex_);
    deviceIndex_ = -1;
    return false;
  }
  return true;
}

void VirtualPad::Detach() {
  if (!joystick_) return;
  // Device indices shift as pads come and go; the instance finds the current one.
  const SDL_JoystickID id = SDL_JoystickInstanceID(joystick_);
  SDL_JoystickClose(joystick_);
  joystick_ = nullptr;
  for (int i = 0; i < SDL_NumJoysticks(); ++i)
    if (SDL_JoystickGetDeviceInstanceID(i) == id) SDL_JoystickDetachVirtual(i);
  deviceIndex_ = -1;
}

void VirtualPad::Press(PadButton button, bool down) {
  if (joystick_) SDL_JoystickSetVirtualButton(joystick_, SdlButton(button), down ? 1 : 0);
}

void VirtualPad::PressButton(int number, bool down) {
  if (joystick_) SDL_JoystickSetVirtualButton(joystick_, number, down ? 1 : 0);
}

void VirtualPad::Stick(float x, float y) {
  if (!joystick_) return;
  SDL_JoystickSetVirtualAxis(joystick_, SDL_CONTROLLER_AXIS_LEFTX, RawAxis(x));
  SDL_JoystickSetVirtualAxis(joystick_, SDL_CONTROLLER_AXIS_LEFTY, RawAxis(y));
}
