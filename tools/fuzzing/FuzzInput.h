// The readers take paths: each input is written to one scratch file of the process.
#pragma once
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <fstream>
#include <string>

inline const std::string& FuzzWrite(const uint8_t* data, size_t size) {
  static const std::string path = "/tmp/ostrels-fuzz-" + std::to_string(getpid());
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  return path;
}
