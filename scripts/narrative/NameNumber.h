// Numbers that level data write into object names ("Dialog Trigger_3", the NPC "npc3_350"),
// read with bounds checks and without exceptions: a name without its number yields none.
#pragma once
#include <optional>
#include <string>

class NameNumber {
 public:
  // The decimal integer right after the last mark in name ("Dialog Trigger_3" -> 3).
  static std::optional<int> IntAfterLast(const std::string& name, char mark);
  // The decimal number right after the first mark in name ("npc3_350" -> 350).
  static std::optional<float> FloatAfterFirst(const std::string& name, char mark);
  // The decimal integer that starts at character position of name ("Switch10", 6 -> 10;
  // "Jukebox2_Event", 7 -> 2). None when the name is shorter or no digit stands there.
  static std::optional<int> IntAt(const std::string& name, size_t position);
};
