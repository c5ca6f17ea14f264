// Every data file (levels, archetypes, TextureAnim.json, the sound list, the level list)
// is parsed by JsonRead::ParseFile and read with its typed reads: a parse and a walk over
// the value with every kind of read must neither crash nor throw.
#include <cstdio>

#include "objects/JsonRead.h"
#include "tools/fuzzing/FuzzInput.h"

namespace {

void Walk(const Json::Value& v, int depth) {
  if (depth > 64 || !(v.isObject() || v.isArray())) return;
  for (const char* key : {"GameObjects", "Name", "Archetype", "Components", "Transform", "x",
                          "maxparticles", "textures", "animations", "fonts", "List", "start"}) {
    JsonRead::Float(v, key);
    JsonRead::Int(v, key);
    JsonRead::Bool(v, key);
    JsonRead::String(v, key);
    Walk(JsonRead::Object(v, key), depth + 1);
    for (const Json::Value& item : JsonRead::Array(v, key)) {
      JsonRead::AsString(item, key);
      JsonRead::AsFloat(item, key);
      Walk(item, depth + 1);
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  // The typed reads' diagnostics are expected; they would only slow the fuzzer down.
  std::freopen("/dev/null", "w", stdout);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  Json::Value value;
  std::string error;
  if (JsonRead::ParseFile(FuzzWrite(data, size), value, error) == JsonRead::FileResult::Ok)
    Walk(value, 0);
  return 0;
}
