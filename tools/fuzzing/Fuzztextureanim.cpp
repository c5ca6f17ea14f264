// TextureAnim.json through the resource tables: the game starts with the input as its
// list of fonts, pictures and animations, so that every font is read by FreeType, every
// picture's header is checked and every animation record goes through its range checks;
// then the home living room's sprites, animations and dialogue text are drawn from those
// tables during the hero's walk.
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
  game = std::make_unique<FuzzGame>("textureanim");
  game->Write(std::string("Levels/") + fuzzrooms::kRoom + ".json",
              game->Read(std::string("Levels/") + fuzzrooms::kHostRoom + ".json"));
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  game->Write("TextureAnim.json", data, size);
  game->Play(fuzzrooms::kRoom);
  return 0;
}
