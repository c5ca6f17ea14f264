// Bad data stops the game with a clear report instead of a crash: the failed check's
// text, the unit that made it and the file or object concerned go to standard error, and
// the program exits with status 1. These checks are on in every build type.
#pragma once
#include <string>

[[noreturn]] void FatalCheck(const std::string& check, const std::string& unit,
                             const std::string& subject, const std::string& detail = "");
// Exits with status after flushing output (and, under --control, telling the driver).
// In the fuzz build alone (FUZZING_BUILD_MODE_UNSAFE_FOR_PRODUCTION) it throws FatalExit
// instead: the fuzz target catches it, so that a check that stops the game ends one input
// and not the fuzzer. Nothing in the game catches it.
[[noreturn]] void ExitGame(int status);
struct FatalExit {
  int status;
};

// A rule of the engine that code (never data) can break, such as changing a list while
// it is walked. On in every build type, unlike assert: each is one bool compare. A broken
// rule prints "Rule broken: <text> (<condition>, <file>:<line>)" on standard error and
// aborts, so a test that breaks it dies at the call that did.
#define RULE_CHECK(condition, text) \
  ((condition) ? static_cast<void>(0) : RuleBroken(#condition, text, __FILE__, __LINE__))
[[noreturn]] void RuleBroken(const char* condition, const char* text, const char* file, int line);
