// Physical keys to the Windows virtual-key codes the game reads. Scancodes name the
// key's place on the keyboard, so X, C and the arrows sit where the prompts say on
// any layout. One row per key; keys not listed produce no message.
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

struct KeyRow {
  int scancode;        // SDL scancode (USB HID usage id)
  uint16_t vk;         // Windows virtual-key code
  const char* name;    // name used by replay files and the control protocol
};

// Scancode numbers are the USB HID usage ids SDL uses; written out here so this header
// does not need SDL.
inline constexpr KeyRow kKeyTable[] = {
    {4, 0x41, "A"},  {5, 0x42, "B"},  {6, 0x43, "C"},  {7, 0x44, "D"},
    {8, 0x45, "E"},  {9, 0x46, "F"},  {10, 0x47, "G"}, {11, 0x48, "H"},
    {12, 0x49, "I"}, {13, 0x4A, "J"}, {14, 0x4B, "K"}, {15, 0x4C, "L"},
    {16, 0x4D, "M"}, {17, 0x4E, "N"}, {18, 0x4F, "O"}, {19, 0x50, "P"},
    {20, 0x51, "Q"}, {21, 0x52, "R"}, {22, 0x53, "S"}, {23, 0x54, "T"},
    {24, 0x55, "U"}, {25, 0x56, "V"}, {26, 0x57, "W"}, {27, 0x58, "X"},
    {28, 0x59, "Y"}, {29, 0x5A, "Z"},
    {30, 0x31, "1"}, {31, 0x32, "2"}, {32, 0x33, "3"}, {33, 0x34, "4"},
    {34, 0x35, "5"}, {35, 0x36, "6"}, {36, 0x37, "7"}, {37, 0x38, "8"},
    {38, 0x39, "9"}, {39, 0x30, "0"},
    {40, 0x0D, "RETURN"},
    {41, 0x1B, "ESCAPE"},
    {42, 0x08, "BACKSPACE"},
    {43, 0x09, "TAB"},
    {44, 0x20, "SPACE"},
    {45, 0xBD, "MINUS"},
    {46, 0xBB, "EQUALS"},
    {47, 0xDB, "LEFTBRACKET"},
    {48, 0xDD, "RIGHTBRACKET"},
    {49, 0xDC, "BACKSLASH"},
    {51, 0xBA, "SEMICOLON"},
    {52, 0xDE, "APOSTROPHE"},
    {53, 0xC0, "GRAVE"},
    {54, 0xBC, "COMMA"},
    {55, 0xBE, "PERIOD"},
    {56, 0xBF, "SLASH"},
    {58, 0x70, "F1"},  {59, 0x71, "F2"},  {60, 0x72, "F3"},  {61, 0x73, "F4"},
    {62, 0x74, "F5"},  {63, 0x75, "F6"},  {64, 0x76, "F7"},  {65, 0x77, "F8"},
    {66, 0x78, "F9"},  {67, 0x79, "F10"}, {68, 0x7A, "F11"}, {69, 0x7B, "F12"},
    {73, 0x2D, "INSERT"},
    {74, 0x24, "HOME"},
    {75, 0x21, "PAGEUP"},
    {76, 0x2E, "DELETE"},
    {77, 0x23, "END"},
    {78, 0x22, "PAGEDOWN"},
    {79, 0x27, "RIGHT"},
    {80, 0x25, "LEFT"},
    {81, 0x28, "DOWN"},
    {82, 0x26, "UP"},
    {89, 0x61, "KP1"}, {90, 0x62, "KP2"}, {91, 0x63, "KP3"}, {92, 0x64, "KP4"},
    {93, 0x65, "KP5"}, {94, 0x66, "KP6"}, {95, 0x67, "KP7"}, {96, 0x68, "KP8"},
    {97, 0x69, "KP9"}, {98, 0x60, "KP0"},
    {88, 0x0D, "KP_ENTER"},
    // Both Shift, Control and Alt keys report the generic code, as raw input does.
    {224, 0x11, "CTRL"},  {228, 0x11, "RCTRL"},
    {225, 0x10, "SHIFT"}, {229, 0x10, "RSHIFT"},
    {226, 0x12, "ALT"},   {230, 0x12, "RALT"},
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
