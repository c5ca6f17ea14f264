// Replay-file parsing and per-frame injection.
#include "platform/ReplayInput.h"

#include <charconv>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/KeyTable.h"
#include "platform/Platform.h"

namespace {

// Turns lines of text into window messages filed by frame, and posts a frame's messages to the
// platform when Inject is called for it. Load strips comments, reads the frame number and offers
// the rest to AddClock first and AddCommand second; AddCommand also takes single commands from
// other callers. Clock readings go to a list of their own and are not posted. Format and
// FormatClock work the other way, writing messages and readings as replay lines.
bool ParseCount(const std::string& s, uint64_t& out) {
  auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
  // The whole string must be used up, so "12x" fails, as do an empty string, a leading sign and a
  // value beyond 64 bits.
  return ec == std::errc() && end == s.data() + s.size();
}

WindowMessage KeyMessage(uint16_t key, bool down) {
  WindowMessage m;
  m.type = WindowMessageType::RawKey;
  m.key = key;
  m.down = down;
  return m;
}

bool IsDirectory(const std::string& path) {
  std::error_code ignored;
  return std::filesystem::is_directory(path, ignored);
}

}  // namespace

bool ReplayInput::Load(const std::string& path, std::string& error) {
  std::ifstream file(path);
  // A directory opens as a stream on some systems and then reads as empty.
  if (!file || IsDirectory(path)) {
    error = path + ": cannot open replay file" + (file ? " (it is a directory)" : "");
    return false;
  }
  std::string line;
  int number = 0;
  while (std::getline(file, line)) {
    ++number;
    size_t hash = line.find('#');
    if (hash != std::string::npos) line.resize(hash);
    std::istringstream words(line);
    std::string frameText;
    if (!(words >> frameText)) continue;
    uint64_t frame = 0;
    std::string rest;
    std::getline(words, rest);
    std::string lineError;
    if (!ParseCount(frameText, frame)) {
      lineError = "bad frame number '" + frameText + "'";
    } else if (AddClock(frame, rest, lineError) ||
               (lineError.empty() && AddCommand(frame, rest, lineError))) {
      continue;
    }
    error = path + ":" + std::to_string(number) + ": " + lineError;
    // Events and readings from the lines before the bad one stay loaded.
    return false;
  }
  return true;
}

// False has two meanings: with error empty the line is no clock command and Load goes on to
// AddCommand; with error set the line is bad and Load stops.
bool ReplayInput::AddClock(uint64_t frame, const std::string& command, std::string& error) {
  std::istringstream words(command);
  std::string verb, msText, extra;
  words >> verb >> msText >> extra;
  if (verb != "clock") return false;
  uint64_t ms = 0;
  if (!ParseCount(msText, ms) || ms > UINT32_MAX || !extra.empty()) {
    error = "'clock' takes one reading in ms";
    return false;
  }
  // Equal frames pass, so one frame may hold several readings. Only a step backwards is refused,
  // since clock_ stores no frame numbers and relies on file order.
  if (frame < lastClockFrame_) {
    error = "clock readings out of frame order";
    return false;
  }
  lastClockFrame_ = frame;
  clock_.push_back(static_cast<uint32_t>(ms));
  return true;
}

std::string ReplayInput::FormatClock(uint64_t frame, uint32_t ms) {
  return std::to_string(frame) + " clock " + std::to_string(ms);
}

bool ReplayInput::AddCommand(uint64_t frame, const std::string& command, std::string& error) {
  std::istringstream words(command);
  std::string verb, keyName, extra, more;
  words >> verb >> keyName >> extra >> more;
  auto simple = [&](WindowMessageType type, uint32_t wParam) {
    if (!keyName.empty()) {
      error = "'" + verb + "' takes no argument";
      return false;
    }
    WindowMessage m;
    m.type = type;
    m.wParam = wParam;
    Add(frame, m);
    return true;
  };
  if (verb == "quit") return simple(WindowMessageType::Quit, 0);
  if (verb == "focus-lost") return simple(WindowMessageType::Activate, 0);
  if (verb == "focus-gained") return simple(WindowMessageType::Activate, 1);
  if (verb != "down" && verb != "up" && verb != "tap") {
    error = verb.empty() ? "missing event" : "unknown event '" + verb + "'";
    return false;
  }
  std::optional<uint16_t> key = VirtualKeyFromName(keyName);
  if (!key) {
    error = keyName.empty() ? "missing key" : "unknown key '" + keyName + "'";
    return false;
  }
  if (verb != "tap" && !extra.empty()) {
    error = "'" + verb + "' takes one key";
    return false;
  }
  if (verb == "tap") {
    // Without a length, a tap at frame 12 presses in 12 and releases in 15. A length of 0 is
    // refused, as both would fall in one frame.
    uint64_t held = 3;
    if ((!extra.empty() && (!ParseCount(extra, held) || held == 0)) || !more.empty()) {
      error = "bad tap length '" + extra + "'";
      return false;
    }
    // The release must come after the press, not wrap round to an earlier frame.
    if (held > UINT64_MAX - frame) {
      error = "tap released past the last frame there is";
      return false;
    }
    Add(frame, KeyMessage(*key, true));
    Add(frame + held, KeyMessage(*key, false));
    return true;
  }
  Add(frame, KeyMessage(*key, verb == "down"));
  return true;
}

void ReplayInput::Add(uint64_t frame, const WindowMessage& message) {
  events_[frame].push_back(message);
}

void ReplayInput::Inject(uint64_t frame, Platform& platform) {
  // Only an exact match is posted: events for a frame that was skipped stay in the map, and
  // Empty() stays false.
  auto it = events_.find(frame);
  if (it == events_.end()) return;
  for (const WindowMessage& m : it->second) platform.Post(m);
  // Erasing keeps a second call for the same frame from posting the events again, and lets Empty()
  // turn true after the last one.
  events_.erase(it);
}

std::string ReplayInput::Format(uint64_t frame, const WindowMessage& message) {
  std::string text = std::to_string(frame) + " ";
  switch (message.type) {
    case WindowMessageType::RawKey:
      return text + (message.down ? "down " : "up ") + VirtualKeyName(message.key);
    case WindowMessageType::Activate:
      return text + (message.wParam == 0 ? "focus-lost" : "focus-gained");
    case WindowMessageType::Quit:
      return text + "quit";
    default:
      return "";
  }
}
