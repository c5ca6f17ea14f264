// Looking for things in trace lines ("trace <frame> <event> <args>").
#pragma once
#include <cstddef>
#include <string>
#include <vector>

// The lines containing part.
std::vector<std::string> Matching(const std::vector<std::string>& lines, const std::string& part);
// The frame of each part, each found on a line after the one before it; -1 from the
// first missing part on.
std::vector<long> InOrder(const std::vector<std::string>& lines, const std::vector<std::string>& parts);
// Fails the test for every part missing or out of order.
void ExpectInOrder(const std::vector<std::string>& lines, const std::vector<std::string>& parts);
// Only the trace lines of captured standard output, each with its line end.
std::string TraceOnly(const std::string& out);
// The frame number of a trace line (-1 when it is not one).
long TraceFrame(const std::string& line);
// The trace lines of captured standard output, without their line ends.
std::vector<std::string> TraceLinesOf(const std::string& out);
// The frame of the first line containing part; -1 when none does.
long FirstFrame(const std::vector<std::string>& lines, const std::string& part);
// How many times part stands in text (captured output: trace lines and diagnostics).
size_t Occurrences(const std::string& text, const std::string& part);
