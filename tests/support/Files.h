// Reading whole files in tests, and JSON test data.
#pragma once
#include <json/value.h>

#include <string>
#include <vector>

// The bytes of the file at path ("" when it cannot be read).
std::string ReadFile(const std::string& path);
// Its lines without their line ends (none when it cannot be read).
std::vector<std::string> ReadLines(const std::string& path);
// JSON a test wrote or a data file it reads; text that does not parse fails the test
// (with the parser's message) and gives a null value.
Json::Value ParseJson(const std::string& text);
Json::Value ReadJson(const std::string& path);
