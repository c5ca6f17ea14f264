// The sound list through the sound table: the game starts with the input as its
// SoundList.json, so that every name it lists is opened and decoded (or reported) as at
// any start, and the home living room then plays its music and steps with the hero's
// walk from that table.
#include <cstdio>
#include <memory>
#include <string>

#include "tools/fuzzing/FuzzGame.h"
#include "tools/fuzzing/FuzzRooms.h"

namespace {
std::unique_ptr<FuzzGame> game;
}

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  std::freopen("/dev/null", "w", stdout);
  game = std::make_unique<FuzzGame>("soundlist");
  game->Write(std::string("Levels/") + fuzzrooms::kRoom + ".json",
              game->Read(std::string("Levels/") + fuzzrooms::kHostRoom + ".json"));
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  game->Write("SoundList.json", data, size);
  game->Play(fuzzrooms::kRoom);
  return 0;
}
