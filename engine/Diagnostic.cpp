// The one path of the non-fatal messages.
#include "engine/Diagnostic.h"

#include <cstdarg>
#include <cstdio>

namespace {

void Print(const std::string& unit, const std::string& subject, const char* text,
           std::va_list args) {
  if (!unit.empty()) std::printf("%s: ", unit.c_str());
  if (!subject.empty()) std::printf("%s: ", subject.c_str());
  std::vprintf(text, args);
  std::putchar('\n');
}

}  // namespace

void Diagnose(const std::string& unit, const std::string& subject, const char* text, ...) {
  std::va_list args;
  va_start(args, text);
  Print(unit, subject, text, args);
  va_end(args);
}

bool DiagnoseOnce::Report(const std::string& key, const std::string& unit,
                          const std::string& subject, const char* text, ...) {
  if (!said_.insert(key).second) return false;
  std::va_list args;
  va_start(args, text);
  Print(unit, subject, text, args);
  va_end(args);
  return true;
}
