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
};
