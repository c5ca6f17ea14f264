// Bad data stops the game with a clear report instead of a crash: the failed check's
// text, the unit that made it and the file or object concerned go to standard error, and
// the program exits with status 1. These checks are on in every build type.
#pragma once
#include <string>

[[noreturn]] void FatalCheck(const std::string& check, const std::string& unit,
                             const std::string& subject, const std::string& detail = "");
// Exits with status after flushing output (and, under --control, telling the driver).
[[noreturn]] void ExitGame(int status);
