// A pad made of software, for tests of the pad in a real window: SDL attaches it as a
// joystick that its mapping database knows as a standard game controller, so the game
// sees it plugged in, pressed and pulled out exactly as it would a real one.
#pragma once
#include <string>

#include "platform/PadInput.h"

struct _SDL_Joystick;

class VirtualPad {
 public:
  // Plugs the pad in (the game's window must exist, with SDL started). False, with
  // Error() saying why, when SDL refuses.
  bool Attach();
  // Plugs in a joystick SDL knows no mapping for (unless SDL_GAMECONTROLLERCONFIG gives
  // one): buttons plain buttons, two axes, named name.
  bool AttachUnmapped(const std::string& name, int buttons);
  // The joystick's GUID as mapping lines write it.
  std::string Guid() const;
  // The GUID AttachUnmapped(name, buttons) gives, found before the game starts (only
  // SDL's joystick part is started for it), so that a mapping naming it can be in the
  // environment when SDL reads it; empty when SDL refuses.
  static std::string UnmappedGuid(const std::string& name, int buttons);
  // Pulls the pad out; also on destruction.
  void Detach();
  ~VirtualPad() { Detach(); }
  bool Attached() const { return joystick_ != nullptr; }
  std::string Error() const { return error_; }

  void Press(PadButton button, bool down);
  // A joystick button by its number, for a pad plugged in unmapped.
  void PressButton(int number, bool down);
  // The left stick, x to the right and y downwards, each in [-1, 1].
  void Stick(float x, float y);

 private:
  // Opens the joystick just attached at deviceIndex_.
  bool Open();

  _SDL_Joystick* joystick_ = nullptr;
  int deviceIndex_ = -1;
  std::string name_;  // alive while attached, in case SDL holds on to the pointer
  std::string error_;
};
