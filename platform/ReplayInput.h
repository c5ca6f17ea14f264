// Frame-stamped window events from a replay file or from control commands. Each event
// is posted to the platform's message queue at the start of its frame, so replays obey
// the one-message-per-frame rule exactly as real input does.
//
// Replay lines (# starts a comment):
//   <frame> down <KEY> | <frame> up <KEY> | <frame> tap <KEY> [frames held, default 3]
//   <frame> focus-lost | <frame> focus-gained | <frame> quit
//   <frame> clock <ms>   a reading of the wall clock taken in that frame, in order (the
//                        first is the start-up reading); --record writes them for runs
//                        on the wall clock so that the replay runs every frame as long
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
  // The clock readings of the file, in order (none for a replay made on a virtual clock).
  const std::vector<uint32_t>& ClockReadings() const { return clock_; }

  // The replay line for a message taken at frame ("12 down X"), or "" for messages a
  // replay cannot express (expose, create, destroy).
  static std::string Format(uint64_t frame, const WindowMessage& message);
  // The replay line of a clock reading taken at frame ("12 clock 40316").
  static std::string FormatClock(uint64_t frame, uint32_t ms);

 private:
  // A "clock <ms>" command of a file line; false (with error set) when it is not one.
  bool AddClock(uint64_t frame, const std::string& command, std::string& error);

  std::map<uint64_t, std::vector<WindowMessage>> events_;
  std::vector<uint32_t> clock_;
  uint64_t lastClockFrame_ = 0;
};
