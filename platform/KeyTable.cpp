// Key-name parsing for replay files and the control protocol.
#include "platform/KeyTable.h"

#include <charconv>
#include <cstdio>

// Converts between key names and codes by scanning kKeyTable in row order, with hexadecimal for
// codes that have no row, so a name written by VirtualKeyName reads back as the same code.
std::optional<uint16_t> VirtualKeyFromName(std::string_view name) {
  if (name.size() > 2 && name[0] == '0' && (name[1] == 'x' || name[1] == 'X')) {
    unsigned value = 0;
    auto digits = name.substr(2);
    auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), value, 16);
    // The digits must be used up entirely: 0x41 gives 65, while 0x4G and 0x10000 give nothing.
    if (ec != std::errc() || end != digits.data() + digits.size() || value > 0xFFFF)
      return std::nullopt;
    return static_cast<uint16_t>(value);
  }
  for (const KeyRow& row : kKeyTable)
    if (name == row.name) return row.vk;
  return std::nullopt;
}

std::string VirtualKeyName(uint16_t vk) {
  for (const KeyRow& row : kKeyTable)
    if (row.vk == vk) return row.name;
  char text[8];
  std::snprintf(text, sizeof text, "0x%02X", vk);
  return text;
}
