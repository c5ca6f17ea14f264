// Reading whole files in tests.
#pragma once
#include <string>
#include <vector>

// The bytes of the file at path ("" when it cannot be read).
std::string ReadFile(const std::string& path);
// Its lines without their line ends (none when it cannot be read).
std::vector<std::string> ReadLines(const std::string& path);
