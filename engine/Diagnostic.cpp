// The one path of the non-fatal messages.
#include "engine/Diagnostic.h"

#include <cstdarg>
#include <cstdio>

namespace {

// Prints one-line messages to standard output, either every time or once per key. Diagnose and
// DiagnoseOnce::Report each wrap their variable arguments in a va_list and hand it to Print; only
// the subject is escaped by Printable.
void Print(const std::string& unit, const std::string& subject, const char* text,
           std::va_list args) {
  if (!unit.empty()) std::printf("%s: ", unit.c_str());
  if (!subject.empty()) std::printf("%s: ", Printable(subject).c_str());
  std::vprintf(text, args);
  std::putchar('\n');
}

}  // namespace

std::string Printable(const std::string& text) {
  std::string out;
  out.reserve(text.size());
  for (const char c : text) {
    // Where char is signed, bytes from 0x80 up would be negative and pass the < 0x20 test;
    // unsigned, UTF-8 text goes through unchanged.
    const auto byte = static_cast<unsigned char>(c);
    if ((byte < 0x20 && c != '\n' && c != '\t') || byte == 0x7f) {
      char escaped[5];
      std::snprintf(escaped, sizeof escaped, "\\x%02x", byte);
      out += escaped;
    } else {
      out += c;
    }
  }
  return out;
}

void Diagnose(const std::string& unit, const std::string& subject, const char* text, ...) {
  std::va_list args;
  va_start(args, text);
  Print(unit, subject, text, args);
  va_end(args);
}

bool DiagnoseOnce::Report(const std::string& key, const std::string& unit,
                          const std::string& subject, const char* text, ...) {
  // The key alone decides: different text under a key already held is dropped.
  if (!said_.insert(key).second) return false;
  std::va_list args;
  va_start(args, text);
  Print(unit, subject, text, args);
  va_end(args);
  return true;
}
