// An archetype file through the real archetype loader and object factory: the input is
// the first file of the game's archetype folder (so the archetype it declares wins over
// the game's own of that name), and the home living room, with one more entry of that
// archetype whose every value comes from the file, is played with the hero's walk.
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#include "tools/fuzzing/FuzzGame.h"
#include "tools/fuzzing/FuzzRooms.h"

namespace {

std::unique_ptr<FuzzGame> game;
Json::Value host;  // the host room as shipped

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  std::freopen("/dev/null", "w", stdout);
  game = std::make_unique<FuzzGame>("archetype");
  std::string error;
  const std::string path = game->Data() + "Levels/" + fuzzrooms::kHostRoom + ".json";
  if (JsonRead::ParseFile(path, host, error) != JsonRead::FileResult::Ok) std::abort();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string file = std::string("Archetypes/") + fuzzrooms::kArchetypeFile;
  game->Write(file, data, size);
  game->Write(std::string("Levels/") + fuzzrooms::kRoom + ".json",
              fuzzrooms::ArchetypeRoom(host, game->Data() + file));
  game->Play(fuzzrooms::kRoom);
  return 0;
}
