// The base of the eight engine systems. Each is reached through its global (WINDOW,
// INPUTSYS, GRAPHICS, PHYSICS, SOUND, FACTORY, LEVELMANAGER, LOGIC), which its
// constructor sets; the Engine owns them and calls them in creation order.
#pragma once

class Message;

class System {
 public:
  virtual ~System() = default;
  // dt: the last frame's duration in seconds. Called once per frame.
  virtual void Update(float dt) = 0;
  // Once at start-up; the level manager and the logic system again after every reset.
  virtual void Initialize() = 0;
  // Drops everything that belongs to the loaded levels (reset).
  virtual void Clear() = 0;
  // After every system's Update of the frame: the level manager carries out the switch
  // and the reset asked for during the frame; the others have nothing to do.
  virtual void EndFrame() {}
  // A broadcast message; most systems ignore them.
  virtual void SendMessage(Message* message) { (void)message; }
};
