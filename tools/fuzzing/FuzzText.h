// The text target's input, shared with the unit test that lays out its kept inputs: six
// bytes of box, size and flags, then the text, laid out with a font of every printable
// byte (some of no width, one far wider than the rest).
#pragma once
#include <cstddef>
#include <cstdint>
#include <map>

#include "graphics/Graphics.h"
#include "graphics/TextRenderer.h"
#include "objects/GameObject.h"
#include "objects/Transform.h"

namespace fuzztext {

inline constexpr const char* kFont = "f";
inline constexpr size_t kHeader = 6;

inline void AddFont(Graphics& graphics) {
  std::map<unsigned char, Glyph>& font = graphics.fontTable[kFont];
  for (int c = 32; c < 127; ++c) {
    Glyph g;
    g.width = 8;
    g.height = 10;
    g.advance = (c == 'W' ? 600 : c == '~' ? 0 : 5 + c % 17) << 6;
    font[static_cast<unsigned char>(c)] = g;
  }
}

// Gives object a Transform and a TextRenderer set from the input and lays it out; null
// when the input is shorter than its header and one byte.
inline TextRenderer* LayOut(GameObject& object, const uint8_t* data, size_t size) {
  if (size <= kHeader) return nullptr;
  auto* transform = new Transform();
  object.AddComponent(transform);
  transform->scale = {static_cast<float>(data[0] | (data[1] << 8)), static_cast<float>(data[2] * 8), 1.0f};
  auto* text = new TextRenderer();
  object.AddComponent(text);
  text->font = kFont;
  text->size = 1 + data[3];
  text->lineHeight = static_cast<float>(data[4]) / 32.0f;
  text->wrap = data[5] & 1;
  text->truncate = data[5] & 2;
  text->alignment = data[5] >> 6;
  text->text.assign(reinterpret_cast<const char*>(data + kHeader), size - kHeader);
  text->Rebuild();
  return text;
}

// Every line is a piece of the text: together they hold no more than it.
inline bool LinesFit(const TextRenderer& text) {
  size_t total = 0;
  for (const TextLine& line : text.lines) total += line.text.size();
  return total <= text.text.size();
}

}  // namespace fuzztext
