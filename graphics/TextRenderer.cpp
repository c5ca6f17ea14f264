// Text reading and layout; drawing is Graphics::DrawText.
#include "graphics/TextRenderer.h"

#include "engine/Fatal.h"
#include "graphics/Graphics.h"
#include "objects/JsonRead.h"
#include "objects/Transform.h"

namespace {

using J = JsonRead;

// The narrowest box that lays out any line.
constexpr float kMinBoxWidth = 50.0f;

// Paragraphs of text: the parts between "\n"s; a trailing "\n" adds none.
std::vector<std::string> Paragraphs(const std::string& text) {
  std::vector<std::string> out;
  size_t start = 0;
  for (size_t nl; (nl = text.find('\n', start)) != std::string::npos; start = nl + 1)
    out.push_back(text.substr(start, nl - start));
  if (start < text.size()) out.push_back(text.substr(start));
  return out;
}

}  // namespace

void TextRenderer::Serialize(const Json::Value& A, const Json::Value& I) {
  const bool instanceBlock = J::Has(I, kTypeName);
  const Json::Value& ib = J::Object(I, kTypeName);
  const Json::Value& ab = J::Object(A, kTypeName);
  auto from = [&](const char* key) -> const Json::Value& {
    return instanceBlock && J::Has(ib, key) ? ib : ab;
  };
  text = J::String(from("string"), "string");
  offsetX = J::Float(from("offsetX"), "offsetX");
  offsetY = J::Float(from("offsetY"), "offsetY");
  size = J::Int(from("size"), "size");
  alignment = J::Int(from("alignment"), "alignment");
  wrap = J::Bool(from("wrap"), "wrap");
  truncate = J::Bool(from("truncate"), "truncate");
  visible = J::Bool(from("visible"), "visible");
  lineHeight = J::Float(from("lineHeight"), "lineHeight");
  font = J::String(from("font"), "font");
  color = ReadColor(J::Object(from("color"), "color"));
  ui = J::Bool(I, "UI");
  if (ui) MoveToDrawList();
  if (GRAPHICS) GRAPHICS->SortDrawLists();
  Rebuild();
}

void TextRenderer::Serialize(const Json::Value& value) {
  const Json::Value& block = J::Object(value, kTypeName);
  ReadKeys(block, J::Object(block, "color"));
  ui = J::Bool(value, "UI");
  if (ui) MoveToDrawList();
  if (GRAPHICS) GRAPHICS->SortDrawLists();
  Rebuild();
}

void TextRenderer::ReadKeys(const Json::Value& block, const Json::Value& colorBlock) {
  text = J::String(block, "string");
  offsetX = J::Float(block, "offsetX");
  offsetY = J::Float(block, "offsetY");
  size = J::Int(block, "size");
  alignment = J::Int(block, "alignment");
  wrap = J::Bool(block, "wrap");
  truncate = J::Bool(block, "truncate");
  visible = J::Bool(block, "visible");
  lineHeight = J::Float(block, "lineHeight");
  font = J::String(block, "font");
  color = ReadColor(colorBlock);
}

void TextRenderer::SerializeFile(const std::string& path) {
  SerializeFromFile(path, "Graphics");
}

// Even an empty font name is a use: the text would draw nothing.
void TextRenderer::Uses(NameUses& out) const { out.push_back({"font", font}); }

void TextRenderer::Dump(Json::Value& out) const {
  out["string"] = text;
  out["visible"] = visible;
  out["color"] = ColorValue(color);
  Json::Value laidOut(Json::arrayValue);
  for (const TextLine& line : lines) {
    Json::Value l(Json::objectValue);
    l["text"] = line.text;
    l["x"] = line.x;
    laidOut.append(l);
  }
  out["lines"] = laidOut;
}

void TextRenderer::Draw(float) {
  if (!visible) return;
  GRAPHICS->DrawText(*this, OwnerTransform());
}

void TextRenderer::AppendText(const std::string& s) {
  text += s;
  Rebuild();
}

float TextRenderer::Width(unsigned char c, float scale) const {
  return GRAPHICS ? GRAPHICS->CharWidth(font, c, scale) : 0.0f;
}

void TextRenderer::Emit(const std::string& lineText, float width, float boxWidth) {
  float x = offsetX - boxWidth / 2.0f;
  if (alignment == 1)
    x += (boxWidth - width) / 2.0f;
  else if (alignment == 2)
    x += boxWidth - width;
  lines.push_back({lineText, x});
}

void TextRenderer::Rebuild() {
  lines.clear();
  if (text.empty()) return;
  const Transform& T = OwnerTransform();
  const float boxWidth = T.scale.x;
  // Not even one line fits the box.
  if (boxWidth < kMinBoxWidth || static_cast<float>(size) * lineHeight > T.scale.y) return;

  const float scale = static_cast<float>(size) / static_cast<float>(GRAPHICS->fontPixelSize);
  const float spaceWidth = Width(' ', scale);
  for (const std::string& P : Paragraphs(text)) {
    size_t pos = 0;
    size_t lineStart = 0;
    float lineWidth = 0.0f;
    // The layout stays linear in the text: a word cut over many lines is neither searched
    // for its end nor measured again whole for every line it fills.
    size_t sp = P.find(' ');
    while (pos < P.size()) {
      if (sp != std::string::npos && sp < pos) sp = P.find(' ', pos);
      const size_t wordEnd = sp == std::string::npos ? P.size() : sp;
      // Widths are never negative, so once the running sum reaches the box the whole word
      // would too: the word is cut either way, and its full width is not needed.
      float wordWidth = 0.0f;
      for (size_t i = pos; i < wordEnd && wordWidth < boxWidth; ++i) wordWidth += Width(P[i], scale);

      if (wordWidth >= boxWidth) {
        // A word wider than the box: cut it at the character that would reach the edge.
        float acc = 0.0f;
        size_t taken = 0;
        for (size_t i = pos; i < wordEnd; ++i) {
          const float w = Width(P[i], scale);
          if (lineWidth + acc + w >= boxWidth) break;
          acc += w;
          ++taken;
        }
        // A single character wider than the box on an empty line: it becomes a line of
        // its own, or the layout would never move on.
        if (taken == 0 && lineStart == pos) {
          acc = Width(P[pos], scale);
          taken = 1;
        }
        pos += taken;
        Emit(P.substr(lineStart, pos - lineStart), lineWidth + acc, boxWidth);
      } else if (wordWidth + lineWidth >= boxWidth) {
        // The word starts the next line; the blank before it is not counted.
        Emit(P.substr(lineStart, pos - lineStart), lineWidth - spaceWidth, boxWidth);
      } else {
        pos = sp == std::string::npos ? P.size() : sp + 1;
        lineWidth += wordWidth + spaceWidth;
        continue;
      }
      if (!wrap) return;
      lineWidth = 0.0f;
      lineStart = pos;
    }
    // Nothing pending: an empty paragraph (or a too-wide glyph just took the last place).
    if (lineStart < pos)
      Emit(P.substr(lineStart, pos - lineStart), lineWidth - spaceWidth, boxWidth);
    else if (P.empty())
      lines.push_back({"", 0.0f});
  }
}
