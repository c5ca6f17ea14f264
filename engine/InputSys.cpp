// Key latches.
#include "engine/InputSys.h"

#include "engine/Engine.h"
#include "engine/Message.h"

InputSys* INPUTSYS = nullptr;

InputSys::InputSys() { INPUTSYS = this; }

InputSys::~InputSys() {
  if (INPUTSYS == this) INPUTSYS = nullptr;
}

void InputSys::Update(float) {
  if (!ENGINE->windowActive) return;
  while (!releaseQueue.empty()) {
    keyLatched[releaseQueue.front()] = false;
    releaseQueue.pop_front();
  }
}

void InputSys::SendMessage(Message* message) {
  if (message->id == MessageId::Input) {
    auto* input = static_cast<InputMessage*>(message);
    keyDown[input->key] = input->down;
  } else if (message->id == MessageId::Reset) {
    for (auto& entry : keyDown) entry.second = false;
    for (auto& entry : keyLatched) entry.second = false;
  } else if (message->id == MessageId::LevelStart) {
    // A level starts (a switch or a reset): a key let go while nothing read it, during a
    // fade say, would count as a press on the new screen. Only keys still held keep
    // their latch, so their release there is the press it always was.
    for (auto& [key, latched] : keyLatched)
      if (!keyDown[key]) latched = false;
  }
}

bool IsKeyDown(uint16_t key) { return INPUTSYS && INPUTSYS->keyDown[key]; }

bool IsKeyReleased(uint16_t key) {
  if (!INPUTSYS) return false;
  bool& down = INPUTSYS->keyDown[key];
  bool& latched = INPUTSYS->keyLatched[key];
  if (down) {
    // The first poll while held arms the press; later ones wait for the key-up.
    latched = true;
    return false;
  }
  if (!latched) return false;
  INPUTSYS->releaseQueue.push_back(key);
  return true;
}
