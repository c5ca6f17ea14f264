// Physical keys to the Windows virtual-key codes the game reads. Scancodes name the
// key's place on the keyboard, so X, C and the arrows sit where the prompts say on
// any layout. One row per key; keys not listed produce no message.
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/Keys.h"

struct KeyRow {
  int scancode;        // SDL scancode (USB HID usage id)
  uint16_t vk;         // Windows virtual-key code (platform/Keys.h)
  const char* name;    // name used by replay files and the control protocol
};

// Scancode numbers are the USB HID usage ids SDL uses; written out here so this header
// does not need SDL.
inline constexpr KeyRow kKeyTable[] = {
    {4, keys::Letter('A'), "A"},
    {5, keys::Letter('B'), "B"},
    {6, keys::Letter('C'), "C"},
    {7, keys::Letter('D'), "D"},
    {8, keys::Letter('E'), "E"},
    {9, keys::Letter('F'), "F"},
    {10, keys::Letter('G'), "G"},
    {11, keys::Letter('H'), "H"},
    {12, keys::Letter('I'), "I"},
    {13, keys::Letter('J'), "J"},
    {14, keys::Letter('K'), "K"},
    {15, keys::Letter('L'), "L"},
    {16, keys::Letter('M'), "M"},
    {17, keys::Letter('N'), "N"},
    {18, keys::Letter('O'), "O"},
    {19, keys::Letter('P'), "P"},
    {20, keys::Letter('Q'), "Q"},
    {21, keys::Letter('R'), "R"},
    {22, keys::Letter('S'), "S"},
    {23, keys::Letter('T'), "T"},
    {24, keys::Letter('U'), "U"},
    {25, keys::Letter('V'), "V"},
    {26, keys::Letter('W'), "W"},
    {27, keys::Letter('X'), "X"},
    {28, keys::Letter('Y'), "Y"},
    {29, keys::Letter('Z'), "Z"},
    {30, keys::Digit(1), "1"},
    {31, keys::Digit(2), "2"},
    {32, keys::Digit(3), "3"},
    {33, keys::Digit(4), "4"},
    {34, keys::Digit(5), "5"},
    {35, keys::Digit(6), "6"},
    {36, keys::Digit(7), "7"},
    {37, keys::Digit(8), "8"},
    {38, keys::Digit(9), "9"},
    {39, keys::Digit(0), "0"},
    {40, keys::kReturn, "RETURN"},
    {41, keys::kEscape, "ESCAPE"},
    {42, keys::kBackspace, "BACKSPACE"},
    {43, keys::kTab, "TAB"},
    {44, keys::kSpace, "SPACE"},
    {45, keys::kMinus, "MINUS"},
    {46, keys::kEquals, "EQUALS"},
    {47, keys::kLeftBracket, "LEFTBRACKET"},
    {48, keys::kRightBracket, "RIGHTBRACKET"},
    {49, keys::kBackslash, "BACKSLASH"},
    {51, keys::kSemicolon, "SEMICOLON"},
    {52, keys::kApostrophe, "APOSTROPHE"},
    {53, keys::kGrave, "GRAVE"},
    {54, keys::kComma, "COMMA"},
    {55, keys::kPeriod, "PERIOD"},
    {56, keys::kSlash, "SLASH"},
    {58, keys::F(1), "F1"},
    {59, keys::F(2), "F2"},
    {60, keys::F(3), "F3"},
    {61, keys::F(4), "F4"},
    {62, keys::F(5), "F5"},
    {63, keys::F(6), "F6"},
    {64, keys::F(7), "F7"},
    {65, keys::F(8), "F8"},
    {66, keys::F(9), "F9"},
    {67, keys::F(10), "F10"},
    {68, keys::F(11), "F11"},
    {69, keys::F(12), "F12"},
    {73, keys::kInsert, "INSERT"},
    {74, keys::kHome, "HOME"},
    {75, keys::kPageUp, "PAGEUP"},
    {76, keys::kDelete, "DELETE"},
    {77, keys::kEnd, "END"},
    {78, keys::kPageDown, "PAGEDOWN"},
    {79, keys::kRight, "RIGHT"},
    {80, keys::kLeft, "LEFT"},
    {81, keys::kDown, "DOWN"},
    {82, keys::kUp, "UP"},
    {89, keys::Numpad(1), "KP1"},
    {90, keys::Numpad(2), "KP2"},
    {91, keys::Numpad(3), "KP3"},
    {92, keys::Numpad(4), "KP4"},
    {93, keys::Numpad(5), "KP5"},
    {94, keys::Numpad(6), "KP6"},
    {95, keys::Numpad(7), "KP7"},
    {96, keys::Numpad(8), "KP8"},
    {97, keys::Numpad(9), "KP9"},
    {98, keys::Numpad(0), "KP0"},
    {88, keys::kReturn, "KP_ENTER"},
    // Both Shift, Control and Alt keys report the generic code, as raw input does.
    {224, keys::kCtrl, "CTRL"},
    {228, keys::kCtrl, "RCTRL"},
    {225, keys::kShift, "SHIFT"},
    {229, keys::kShift, "RSHIFT"},
    {226, keys::kAlt, "ALT"},
    {230, keys::kAlt, "RALT"},
};

// The virtual-key code of a scancode, or nothing for keys the table does not list.
constexpr std::optional<uint16_t> VirtualKeyFromScancode(int scancode) {
  for (const KeyRow& row : kKeyTable)
    if (row.scancode == scancode) return row.vk;
  return std::nullopt;
}

// A key named in a replay or control command: a table name (LEFT, X, F4, ALT...) or a
// hexadecimal code such as 0x41.
std::optional<uint16_t> VirtualKeyFromName(std::string_view name);

// The replay name of a virtual-key code: the first table name, or a hexadecimal code.
std::string VirtualKeyName(uint16_t vk);
