// Every replay of tests/replays, played headless on the game's own data from the
// repository root (on 16 ms frames, or on the clock readings of a session recorded for
// real) and checked against its sidecar, <name>.expect:
//   run <options>            the run's own options (--frames N, --start-level NAME, ...)
//   status <n>               the exit status (0 when the line is absent)
//   trace <frame> <part>     in order: the next trace line containing part is of frame
//   count <n> <part>         n trace lines contain part
//                            (a part in double quotes keeps its outer spaces)
//   dump <path> = <json>     the value at path in the state dump after the last frame;
//                            path is '/'-separated from the root, a segment after
//                            "objects" names an object and one after "components" a type
// Blank lines and lines starting with '#' are comments. OSTRELS_UPDATE_GOLDENS=1 writes
// the frames, counts, status and dump values of this run into the sidecar, keeping its
// parts, paths and comments (review before committing).
#include <gtest/gtest.h>
#include <json/value.h>
#include <json/writer.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "tests/support/Dump.h"
#include "tests/support/Files.h"
#include "tests/support/ReplayRun.h"
#include "tests/support/TraceLines.h"

namespace fs = std::filesystem;

namespace {

const fs::path kReplays = fs::path(OSTRELS_SOURCE_DIR) / "tests/replays";

std::string Compact(const Json::Value& value) {
  Json::StreamWriterBuilder builder;
  builder["indentation"] = "";
  return Json::writeString(builder, value);
}

// Numbers compare by value, whether written as integers or not.
bool SameValue(const Json::Value& a, const Json::Value& b) {
  if (a.isNumeric() && b.isNumeric() && !a.isBool() && !b.isBool()) return a.asDouble() == b.asDouble();
  return a == b;
}

const Json::Value& At(const Json::Value& root, const std::string& path) {
  static const Json::Value none;
  const Json::Value* at = &root;
  std::string previous;
  std::istringstream segments(path);
  for (std::string segment; std::getline(segments, segment, '/');) {
    if (previous == "objects" || previous == "components") {
      const char* key = previous == "objects" ? "name" : "type";
      const Json::Value* found = &none;
      for (const Json::Value& element : *at)
        if (element[key].asString() == segment) {
          found = &element;
          break;
        }
      at = found;
    } else if (at->isArray()) {
      at = &(*at)[static_cast<Json::ArrayIndex>(std::stoul(segment))];
    } else if (at->isObject()) {
      at = &(*at)[segment];
    } else {
      return none;
    }
    previous = segment;
  }
  return *at;
}

// "<word> <rest>" split at the first space.
std::pair<std::string, std::string> Split(const std::string& line) {
  const size_t space = line.find(' ');
  if (space == std::string::npos) return {line, ""};
  return {line.substr(0, space), line.substr(space + 1)};
}

// A part in double quotes keeps its outer spaces; the quotes are not part of it.
std::string Unquoted(const std::string& part) {
  if (part.size() >= 2 && part.front() == '"' && part.back() == '"') return part.substr(1, part.size() - 2);
  return part;
}

class ReplayFiles : public ::testing::TestWithParam<std::string> {};

TEST_P(ReplayFiles, PlaysAsItsSidecarSays) {
  const std::string name = GetParam();
  const fs::path sidecar = kReplays / (name + ".expect");
  ASSERT_TRUE(fs::exists(sidecar)) << "every replay needs its sidecar: " << sidecar;
  std::vector<std::string> lines = ReadLines(sidecar.string());

  std::vector<std::string> args;
  for (const std::string& line : lines) {
    const auto [verb, rest] = Split(line);
    if (verb != "run") continue;
    std::istringstream words(rest);
    for (std::string word; words >> word;) args.push_back(word);
  }
  // The replay's own clock: 16 ms frames, or the readings of a session recorded for real.
  const ReplayRun run = PlayReplay({.replay = (kReplays / (name + ".txt")).string(), .extra = args});
  const GameResult& result = run.result;
  const std::vector<std::string>& trace = run.trace;
  const Json::Value& state = run.dump;

  const bool rewrite = std::getenv("OSTRELS_UPDATE_GOLDENS") != nullptr;
  bool statusLine = false;
  size_t searchFrom = 0;
  for (std::string& line : lines) {
    const auto [verb, rest] = Split(line);
    if (verb == "status") {
      statusLine = true;
      if (rewrite) line = "status " + std::to_string(result.status);
      else EXPECT_EQ(result.status, std::stoi(rest)) << result.err;
    } else if (verb == "trace") {
      const auto [frame, written] = Split(rest);
      const std::string part = Unquoted(written);
      size_t at = searchFrom;
      while (at < trace.size() && trace[at].find(part) == std::string::npos) ++at;
      if (at == trace.size()) {
        ADD_FAILURE() << "missing or out of order: " << part;
        continue;
      }
      searchFrom = at + 1;
      const long actual = TraceFrame(trace[at]);
      if (rewrite) line = "trace " + std::to_string(actual) + " " + written;
      else EXPECT_EQ(actual, std::stol(frame)) << trace[at];
    } else if (verb == "count") {
      const auto [count, written] = Split(rest);
      const std::string part = Unquoted(written);
      const size_t actual = Matching(trace, part).size();
      if (rewrite) line = "count " + std::to_string(actual) + " " + written;
      else EXPECT_EQ(actual, std::stoul(count)) << part;
    } else if (verb == "dump") {
      const size_t equals = rest.find(" = ");
      ASSERT_NE(equals, std::string::npos) << "no ' = ' in: " << line;
      const std::string path = rest.substr(0, equals);
      const Json::Value& actual = At(state, path);
      if (rewrite) {
        line = "dump " + path + " = " + Compact(actual);
      } else {
        const Json::Value expected = dump::Parse(rest.substr(equals + 3));
        EXPECT_TRUE(SameValue(actual, expected))
            << path << ": " << Compact(actual) << ", expected " << Compact(expected);
      }
    }
  }
  if (!statusLine) {
    EXPECT_EQ(result.status, 0) << result.err;
  }
  if (rewrite) {
    std::ofstream out(sidecar, std::ios::binary);
    for (const std::string& line : lines) out << line << "\n";
  }
}

INSTANTIATE_TEST_SUITE_P(Replays, ReplayFiles, ::testing::ValuesIn(ReplayNames()),
                         [](const ::testing::TestParamInfo<std::string>& info) {
                           std::string id = info.param;
                           for (char& c : id)
                             if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
                           return id;
                         });

}  // namespace
