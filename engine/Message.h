// Messages that systems broadcast to each other. A message lives on the sender's stack
// for the length of one synchronous Broadcast; handlers must not keep it.
#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <vector>

class GameObject;

enum class MessageId : int32_t {
  Input = 0,
  CollisionEnter = 4,
  CollisionExit = 5,
  Reset = 6,
  LevelStart = 7,
  LevelEnd = 8,
  CollisionPersist = 9,
  LevelSwitch = 10,
  LevelObjects = 11,
  LevelClosed = 12,
  ClearColor = 13,
  ScriptsStart = 14,
  LevelRequest = 15,
  Focus = 16,
  WindowResized = 17,
};

class Message {
 public:
  explicit Message(MessageId messageId) : id(messageId) {}
  virtual ~Message() = default;
  MessageId id;
};

// A raw keyboard event: key is a Windows virtual-key code.
class InputMessage : public Message {
 public:
  InputMessage(bool isDown, uint16_t virtualKey)
      : Message(MessageId::Input), down(isDown), key(virtualKey) {}
  bool down;
  uint16_t key;
};

// The three collision messages share one layout: the two objects of the pair.
class CollisionMessage : public Message {
 public:
  CollisionMessage(MessageId messageId, GameObject* a, GameObject* b)
      : Message(messageId), objectA(a), objectB(b) {}
  GameObject* objectA;
  GameObject* objectB;
};

class OnCollision_msg : public CollisionMessage {
 public:
  OnCollision_msg(GameObject* a, GameObject* b)
      : CollisionMessage(MessageId::CollisionEnter, a, b) {}
};

class OnCollisionExit_msg : public CollisionMessage {
 public:
  OnCollisionExit_msg(GameObject* a, GameObject* b)
      : CollisionMessage(MessageId::CollisionExit, a, b) {}
};

class OnCollisionPersists_msg : public CollisionMessage {
 public:
  OnCollisionPersists_msg(GameObject* a, GameObject* b)
      : CollisionMessage(MessageId::CollisionPersist, a, b) {}
};

// Focus loss: every key goes back to "up".
class ResetMessage : public Message {
 public:
  ResetMessage() : Message(MessageId::Reset) {}
};

class LevelStartMsg : public Message {
 public:
  LevelStartMsg() : Message(MessageId::LevelStart) {}
};

class LevelEndMsg : public Message {
 public:
  LevelEndMsg() : Message(MessageId::LevelEnd) {}
};

// The level manager's notices to the systems above it, which it cannot call itself.
// A switch to a listed level is about to run: every touching pair is forgotten, without
// exit messages.
class LevelSwitchMsg : public Message {
 public:
  LevelSwitchMsg() : Message(MessageId::LevelSwitch) {}
};

// A level starts: its objects, in level order, for the systems that file their parts
// (physics files the first box and the first body of each).
class LevelObjectsMsg : public Message {
 public:
  explicit LevelObjectsMsg(const std::vector<GameObject*>& levelObjects)
      : Message(MessageId::LevelObjects), objects(levelObjects) {}
  const std::vector<GameObject*>& objects;
};

// A level has ended and its scripts have heard it: the filed parts are let go.
class LevelClosedMsg : public Message {
 public:
  LevelClosedMsg() : Message(MessageId::LevelClosed) {}
};

// A level's "BG": the colour the screen is cleared to, R, G, B, A on 0..255.
class ClearColorMsg : public Message {
 public:
  explicit ClearColorMsg(const std::array<float, 4>& rgba)
      : Message(MessageId::ClearColor), color(rgba) {}
  std::array<float, 4> color;
};

// Objects were loaded: the scripts not yet started start now.
class ScriptsStartMsg : public Message {
 public:
  ScriptsStartMsg() : Message(MessageId::ScriptsStart) {}
};

// A level asked for from outside the scripts (the jump keys); the level manager takes it
// as a script's request.
class LevelRequestMsg : public Message {
 public:
  explicit LevelRequestMsg(const std::string& levelName)
      : Message(MessageId::LevelRequest), level(levelName) {}
  const std::string& level;
};

// The window lost (active false) or regained the focus: sound pauses or resumes.
class FocusMsg : public Message {
 public:
  explicit FocusMsg(bool isActive) : Message(MessageId::Focus), active(isActive) {}
  bool active;
};

// The window's size or mode changed: graphics reads the client area again.
class WindowResizedMsg : public Message {
 public:
  WindowResizedMsg() : Message(MessageId::WindowResized) {}
};

// Delivers message to SendMessage of every system in engine order, synchronously.
void Broadcast(Message* message);
