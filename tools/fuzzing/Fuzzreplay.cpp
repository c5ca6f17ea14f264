// Replay files and, through the same parser, the control protocol's key commands.
#include <cstdio>

#include "platform/ReplayInput.h"
#include "tools/fuzzing/FuzzInput.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  ReplayInput replay;
  std::string error;
  replay.Load(FuzzWrite(data, size), error);
  ReplayInput control;
  const std::string line(reinterpret_cast<const char*>(data), size);
  control.AddCommand(0, line, error);
  return 0;
}
