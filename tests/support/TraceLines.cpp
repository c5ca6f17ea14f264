// Trace line searches.
#include "tests/support/TraceLines.h"

#include <gtest/gtest.h>

#include "tests/support/GameProcess.h"

// Searches trace output either as one captured text or as a list of lines, matching parts as plain
// substrings. Matching and InOrder pick out lines and TraceFrame turns a line into its frame
// number. A missing part and a line without a readable frame both come out as -1, which is what
// ExpectInOrder tests for.
std::vector<std::string> Matching(const std::vector<std::string>& lines, const std::string& part) {
  std::vector<std::string> found;
  for (const std::string& line : lines)
    if (line.find(part) != std::string::npos) found.push_back(line);
  return found;
}

std::string TraceOnly(const std::string& out) {
  std::string traces;
  size_t at = 0;
  while (at < out.size()) {
    size_t end = out.find('\n', at);
    // A last line cut off without its line end still counts, and gets one in the result.
    if (end == std::string::npos) end = out.size();
    if (out.compare(at, 6, "trace ") == 0) traces += out.substr(at, end - at) + "\n";
    at = end + 1;
  }
  return traces;
}

long TraceFrame(const std::string& line) {
  if (line.rfind("trace ", 0) != 0) return -1;
  try {
    // stol stops at the first character after the digits, so "trace 12 level" gives 12; without
    // digits it throws, which becomes -1.
    return std::stol(line.substr(6));
  } catch (const std::exception&) {
    return -1;
  }
}

std::vector<long> InOrder(const std::vector<std::string>& lines, const std::vector<std::string>& parts) {
  std::vector<long> frames;
  size_t at = 0;
  for (const std::string& part : parts) {
    while (at < lines.size() && lines[at].find(part) == std::string::npos) ++at;
    if (at == lines.size()) {
      // Padded to one entry per part, which ExpectInOrder needs to index by part: three parts with
      // the second missing give {12, -1, -1}.
      frames.resize(parts.size(), -1);
      return frames;
    }
    frames.push_back(TraceFrame(lines[at]));
    // Moves past the matched line, so two parts on the same line do not count as in order.
    ++at;
  }
  return frames;
}

void ExpectInOrder(const std::vector<std::string>& lines, const std::vector<std::string>& parts) {
  const std::vector<long> frames = InOrder(lines, parts);
  for (size_t i = 0; i < parts.size(); ++i)
    EXPECT_GE(frames[i], 0) << "missing or out of order: " << parts[i];
}

std::vector<std::string> TraceLinesOf(const std::string& out) {
  GameResult captured;
  captured.out = out;
  return captured.TraceLines();
}

long FirstFrame(const std::vector<std::string>& lines, const std::string& part) {
  const std::vector<std::string> found = Matching(lines, part);
  return found.empty() ? -1 : TraceFrame(found.front());
}

size_t Occurrences(const std::string& text, const std::string& part) {
  size_t n = 0;
  // Searching on from at + 1 counts overlapping matches: "aa" stands twice in "aaa".
  for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
  return n;
}
