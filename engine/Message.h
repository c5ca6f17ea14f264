// Messages that systems broadcast to each other. A message lives on the sender's stack
// for the length of one synchronous Broadcast; handlers must not keep it.
#pragma once
#include <cstdint>

class GameObject;

enum class MessageId : int32_t {
  Input = 0,
  CollisionEnter = 4,
  CollisionExit = 5,
  Reset = 6,
  LevelStart = 7,
  LevelEnd = 8,
  CollisionPersist = 9,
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

// Delivers message to SendMessage of every system in engine order, synchronously.
void Broadcast(Message* message);
