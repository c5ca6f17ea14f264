// data/config.ini through the settings reader.
#include <cstdio>

#include "engine/Settings.h"
#include "tools/fuzzing/FuzzInput.h"

// Feeds each input to Settings::Read through the scratch file, with standard output sent to
// /dev/null beforehand.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
  std::freopen("/dev/null", "w", stdout);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  Settings::Read(FuzzWrite(data, size));
  return 0;
}
