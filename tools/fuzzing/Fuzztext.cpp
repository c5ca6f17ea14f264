// The text layout with random text, font size, line height and box: every line it makes
// is a piece of the text, and it never hangs (the layout is linear in the text).
#include <cstdint>
#include <memory>
#include <string>

#include "graphics/Graphics.h"
#include "graphics/NullDevice.h"
#include "graphics/TextRenderer.h"
#include "objects/GameObject.h"
#include "objects/Transform.h"

namespace {

Graphics* graphics = nullptr;

// A font of every printable byte, some of no width, one far wider than the rest.
void AddFont() {
  std::map<unsigned char, Glyph>& font = graphics->fontTable["f"];
  for (int c = 32; c < 127; ++c) {
    Glyph g;
    g.width = 8;
    g.height = 10;
    g.advance = (c == 'W' ? 600 : c == '~' ? 0 : 5 + c % 17) << 6;
    font[static_cast<unsigned char>(c)] = g;
  }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  graphics = new Graphics(std::make_unique<NullDevice>(), false, "data/");
  AddFont();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 7) return 0;
  GameObject object("Box");
  auto* transform = new Transform();
  object.AddComponent(transform);
  transform->scale = {static_cast<float>(data[0] | (data[1] << 8)), static_cast<float>(data[2] * 8), 1.0f};
  auto* text = new TextRenderer();
  object.AddComponent(text);
  text->font = "f";
  text->size = 1 + data[3];
  text->lineHeight = static_cast<float>(data[4]) / 32.0f;
  text->wrap = data[5] & 1;
  text->truncate = data[5] & 2;
  text->alignment = data[5] >> 6;
  text->text.assign(reinterpret_cast<const char*>(data + 6), size - 6);
  text->Rebuild();
  size_t total = 0;
  for (const TextLine& line : text->lines) total += line.text.size();
  if (total > text->text.size()) __builtin_trap();
  return 0;
}
