// A level file through the real loader and object factory with the game's archetypes and
// scripts, then the frames of the hero's walk (tools/fuzzing/FuzzRooms.h). A fatal check
// ends the input; a crash, a sanitizer report or a hang is a finding.
#include <cstdio>
#include <memory>
#include <string>

#include "tools/fuzzing/FuzzGame.h"
#include "tools/fuzzing/FuzzRooms.h"

namespace {
std::unique_ptr<FuzzGame> game;
}

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  // Diagnostics and trace are expected; they would only slow the fuzzer down.
  std::freopen("/dev/null", "w", stdout);
  game = std::make_unique<FuzzGame>("level");
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  game->Write(std::string("Levels/") + fuzzrooms::kRoom + ".json", data, size);
  game->Play(fuzzrooms::kRoom);
  return 0;
}
