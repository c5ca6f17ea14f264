// Whole-file reads.
#include "tests/support/Files.h"

#include <gtest/gtest.h>
#include <json/reader.h>

#include <fstream>
#include <memory>
#include <sstream>

// Reads whole files as bytes, lines or JSON; the line and JSON readers build on ReadFile, which
// gives no error for a missing file.
std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

std::vector<std::string> ReadLines(const std::string& path) {
  std::istringstream in(ReadFile(path));
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) {
    // getline removes only the newline, so the carriage return of a CRLF file is cut here.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(line);
  }
  return lines;
}

Json::Value ParseJson(const std::string& text) {
  Json::CharReaderBuilder builder;
  std::unique_ptr<Json::CharReader> reader(builder.newCharReader());
  Json::Value value;
  std::string error;
  if (!reader->parse(text.data(), text.data() + text.size(), &value, &error)) {
    // Marks the test as failed but lets it run on with a null value.
    ADD_FAILURE() << "not JSON: " << error << "\n" << text.substr(0, 200);
    return Json::Value();
  }
  return value;
}

Json::Value ReadJson(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  // Checked first so that a missing file is reported by its path and not as empty JSON.
  if (!in) {
    ADD_FAILURE() << "cannot read " << path;
    return Json::Value();
  }
  return ParseJson(ReadFile(path));
}
