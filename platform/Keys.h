// The Windows virtual-key codes the input layer reports, by name: the key table maps
// scancodes to these, and every script, engine table and test names a key through them.
// Letters and digits are their upper-case ASCII codes, as the codes were defined.
#pragma once
#include <cstdint>

namespace keys {

constexpr uint16_t Letter(char upper) { return static_cast<uint16_t>(upper); }
constexpr uint16_t Digit(int digit) { return static_cast<uint16_t>(0x30 + digit); }
// F(1) to F(12).
constexpr uint16_t F(int number) { return static_cast<uint16_t>(0x6F + number); }
constexpr uint16_t Numpad(int digit) { return static_cast<uint16_t>(0x60 + digit); }

// What the game reads: the arrows walk and choose, Space and Escape confirm and pause,
// X reads and talks, C (or Space) splits off the clone, F1 to F4 jump between chapters,
// Alt+F4 quits.
inline constexpr uint16_t kLeft = 0x25;
inline constexpr uint16_t kUp = 0x26;
inline constexpr uint16_t kRight = 0x27;
inline constexpr uint16_t kDown = 0x28;
inline constexpr uint16_t kSpace = 0x20;
inline constexpr uint16_t kEscape = 0x1B;
inline constexpr uint16_t kKeyX = Letter('X');
inline constexpr uint16_t kKeyC = Letter('C');
inline constexpr uint16_t kAlt = 0x12;
inline constexpr uint16_t kF1 = F(1);
inline constexpr uint16_t kF2 = F(2);
inline constexpr uint16_t kF3 = F(3);
inline constexpr uint16_t kF4 = F(4);

// The rest of the keyboard the key table reports (replays and the control protocol may
// press them; the game ignores them).
inline constexpr uint16_t kBackspace = 0x08;
inline constexpr uint16_t kTab = 0x09;
inline constexpr uint16_t kReturn = 0x0D;
inline constexpr uint16_t kShift = 0x10;
inline constexpr uint16_t kCtrl = 0x11;
inline constexpr uint16_t kPageUp = 0x21;
inline constexpr uint16_t kPageDown = 0x22;
inline constexpr uint16_t kEnd = 0x23;
inline constexpr uint16_t kHome = 0x24;
inline constexpr uint16_t kInsert = 0x2D;
inline constexpr uint16_t kDelete = 0x2E;
inline constexpr uint16_t kSemicolon = 0xBA;
inline constexpr uint16_t kEquals = 0xBB;
inline constexpr uint16_t kComma = 0xBC;
inline constexpr uint16_t kMinus = 0xBD;
inline constexpr uint16_t kPeriod = 0xBE;
inline constexpr uint16_t kSlash = 0xBF;
inline constexpr uint16_t kGrave = 0xC0;
inline constexpr uint16_t kLeftBracket = 0xDB;
inline constexpr uint16_t kBackslash = 0xDC;
inline constexpr uint16_t kRightBracket = 0xDD;
inline constexpr uint16_t kApostrophe = 0xDE;

}  // namespace keys
