// Text inside the rectangle of the owner's Transform (centre = position, size = scale).
// The text is laid out only by Rebuild, into lines with a horizontal start each: split at
// "\n", wrapped at blanks to the box width (a word wider than the box is cut), aligned
// left, centred or right. Each frame draws the lines from the top of the box down.
#pragma once
#include <glm/vec4.hpp>
#include <string>
#include <vector>

#include "graphics/DrawableObject.h"

struct TextLine {
  std::string text;  // includes a trailing blank where the line wrapped after a word
  float x = 0.0f;    // start of the line relative to the box centre, world units
};

class TextRenderer : public DrawableObject {
 public:
  static constexpr ComponentType kType = ComponentType::TextRenderer;
  static constexpr const char* kTypeName = "TextRenderer";

  TextRenderer() : DrawableObject(kType) {}

  // Keys of "TextRenderer": "string", "font", "size", "lineHeight", "offsetX",
  // "offsetY", "alignment", "wrap", "truncate", "visible", "color" {R, G, B, A}; "UI"
  // beside the block. Instance over archetype key by key ("color" whole); "UI" only
  // from the instance. Every field is overwritten (missing: empty, 0, false). Ends
  // with Rebuild.
  void Serialize(const Json::Value& archetype, const Json::Value& instance) override;
  void Serialize(const Json::Value& value) override;
  void SerializeFile(const std::string& path) override;
  Component* Clone() const override { return Registered(new TextRenderer(*this)); }
  Component* CloneDetached() const override { return new TextRenderer(*this); }
  const char* TypeName() const override { return kTypeName; }
  void Dump(Json::Value& out) const override;
  void Uses(NameUses& out) const override;
  void Draw(float dt) override;
  float DrawOrderBias() const override { return 0.02f; }

  // Lays text out again. Needed after a change of text, size, alignment, offsetX,
  // wrap, font, lineHeight or the owner's scale; nothing calls it by itself.
  void Rebuild();
  void AppendText(const std::string& s);

  std::vector<TextLine> lines;
  std::string text;  // "\n" separates paragraphs
  std::string font;
  float offsetX = 0.0f;   // with left alignment, the line start's distance from the left edge
  float offsetY = 0.0f;   // added to the first baseline; positive moves up
  int size = 12;          // text height in world units; glyphs scale by size / 100
  int alignment = 0;      // 0 left, 1 centre, 2 right (others act as 0)
  bool wrap = false;      // more than one line per paragraph
  bool truncate = false;  // stop drawing at the bottom of the box
  bool visible = true;
  glm::vec4 color{255.0f};
  float lineHeight = 1.0f;  // line spacing as a multiple of size

 private:
  void ReadKeys(const Json::Value& block, const Json::Value& colorBlock);
  float Width(unsigned char c, float scale) const;
  void Emit(const std::string& lineText, float width, float boxWidth);
};
