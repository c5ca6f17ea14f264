// Frame-stamped window events from a replay file or from control commands. Each event
// is posted to the platform's message queue at the start of its frame, so replays obey
// the one-message-per-frame rule exactly as real input does.
//
// Replay lines (# starts a comment):
//   <frame> down <KEY> | <frame> up <KEY> | <frame> tap <KEY> [frames held, default 3]
//   <frame> focus-lost | <frame> focus-gained | <frame> quit
#pragma once
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "platform/WindowMessage.h"

class Platform;

class ReplayInput {
 public:
  // Reads a replay file. On failure returns false and sets error to "file:line: text".
  bool Load(const std::string& path, std::string& error);
  // Parses one command without its frame ("down X", "tap LEFT 5", "quit") for frame.
  // False (with error set) when the command is not an event.
  bool AddCommand(uint64_t frame, const std::string& command, std::string& error);
  void Add(uint64_t frame, const WindowMessage& message);
  // Posts every event stamped with frame, in the order they were added.
  void Inject(uint64_t frame, Platform& platform);
  bool Empty() const { return events_.empty(); }

  // The replay line for a message taken at frame ("12 down X"), or "" for messages a
  // replay cannot express (expose, create, destroy).
  static std::string Format(uint64_t frame, const WindowMessage& message);

 private:
  std::map<uint64_t, std::vector<WindowMessage>> events_;
};
