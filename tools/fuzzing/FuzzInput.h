// The readers take paths: each input is written to one scratch file of the process,
// removed again when the fuzzer ends so that runs leave nothing behind.
#pragma once
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>

class FuzzScratch {
 public:
  FuzzScratch()
      : path_((std::filesystem::temp_directory_path() / ("ostrels-fuzz-" + std::to_string(getpid()))).string()) {}
  ~FuzzScratch() {
    std::error_code ignored;
    std::filesystem::remove(path_, ignored);
  }
  const std::string& Path() const { return path_; }

 private:
  std::string path_;
};

inline const std::string& FuzzWrite(const uint8_t* data, size_t size) {
  static const FuzzScratch scratch;
  std::ofstream out(scratch.Path(), std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
  return scratch.Path();
}
