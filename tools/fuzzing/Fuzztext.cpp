// The text layout with random text, font size, line height and box: every line it makes
// is a piece of the text, and it never hangs (the layout is linear in the text).
#include <cstdint>
#include <memory>

#include "graphics/Graphics.h"
#include "graphics/NullDevice.h"
#include "tools/fuzzing/FuzzText.h"

namespace {
Graphics* graphics = nullptr;
}

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  graphics = new Graphics(std::make_unique<NullDevice>(), false, "data/");
  fuzztext::AddFont(*graphics);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  GameObject object("Box");
  const TextRenderer* text = fuzztext::LayOut(object, data, size);
  if (text && !fuzztext::LinesFit(*text)) __builtin_trap();
  return 0;
}
