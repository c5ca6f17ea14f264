// The one fatal-check helper.
#include "engine/Fatal.h"

#include <cstdio>
#include <cstdlib>

#include "engine/Diagnostic.h"
#include "engine/Engine.h"

void FatalCheck(const std::string& check, const std::string& unit, const std::string& subject,
                const std::string& detail) {
  std::fflush(stdout);
  std::fprintf(stderr, "Fatal: check \"%s\" failed in %s: %s%s%s\n", check.c_str(), unit.c_str(),
               Printable(subject).c_str(), detail.empty() ? "" : ": ", Printable(detail).c_str());
  ExitGame(1);
}

void ExitGame(int status) {
  if (ENGINE) ENGINE->ReportEnd(status);
  // The record is the session's input up to here: a run stopped by bad data replays to
  // the frame that stopped it. Its journal was flushed line by line; this puts it in place.
  if (ENGINE && ENGINE->record) {
    std::string error;
    if (!ENGINE->record->Commit(error)) {
      std::fflush(stdout);
      std::fprintf(stderr, "quillmoor: cannot write the record to %s: %s\n",
                   ENGINE->record->Target().c_str(), error.c_str());
    }
  }
  std::fflush(stdout);
  std::fflush(stderr);
#ifdef FUZZING_BUILD_MODE_UNSAFE_FOR_PRODUCTION
  throw FatalExit{status};
#else
  std::exit(status);
#endif
}

void RuleBroken(const char* condition, const char* text, const char* file, int line) {
  std::fflush(stdout);
  std::fprintf(stderr, "Rule broken: %s (%s, %s:%d)\n", text, condition, file, line);
  std::fflush(stderr);
  std::abort();
}
