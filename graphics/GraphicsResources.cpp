// The resource tables of Graphics: "TextureAnim.json" with its fonts (FreeType, glyphs of
// codes 0 to 127 at 100 pixels), textures (PictureStore with a window) and sprite-sheet
// animations.
#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <iterator>

#include "engine/Diagnostic.h"
#include "engine/Fatal.h"
#include "graphics/GlyphAtlas.h"
#include "graphics/Graphics.h"
#include "graphics/LevelPictures.h"
#include "graphics/PictureStore.h"
#include "objects/GameObject.h"
#include "objects/Level_Manager.h"
#include "objects/NameUse.h"
#include "objects/JsonRead.h"

namespace {

using J = JsonRead;

constexpr int kFirstGlyph = 0;
constexpr int kLastGlyph = 127;  // all game text is 7-bit ASCII

// The bitmap's rows top-first and tightly packed (FreeType may pad rows or store them
// bottom-up).
std::vector<unsigned char> PackedRows(const FT_Bitmap& bitmap) {
  const int width = static_cast<int>(bitmap.width);
  const int rows = static_cast<int>(bitmap.rows);
  const int pitch = bitmap.pitch < 0 ? -bitmap.pitch : bitmap.pitch;
  std::vector<unsigned char> out(static_cast<size_t>(width) * static_cast<size_t>(rows));
  for (int y = 0; y < rows; ++y) {
    const int source = bitmap.pitch < 0 ? rows - 1 - y : y;
    std::copy_n(bitmap.buffer + static_cast<ptrdiff_t>(source) * pitch, width,
                out.data() + static_cast<size_t>(y) * static_cast<size_t>(width));
  }
  return out;
}

}  // namespace

void Graphics::LoadResources() {
  const std::string path = dataDir_ + "TextureAnim.json";
  const Json::Value list =
      J::ParseFileOrFail(path, "!file.fail()", "Graphics", "the texture, animation and font list");
  J::Source source(path);
  if (!list.isObject()) FatalCheck("root.isObject()", "Graphics", path, "not a JSON object");
  for (const char* key : {"textures", "fonts"}) {
    if (!J::Has(list, key))
      Diagnose("Graphics", path, "no \"%s\" list; there are none, and what names one draws nothing", key);
  }
  // Fonts first: they set the unpack alignment the texture uploads rely on.
  LoadFontList(list, dataDir_);
  LoadTextureList(list, dataDir_);
  LoadAnimationList(list);
}

void Graphics::LoadFontList(const Json::Value& list, const std::string& dir) {
  for (const Json::Value& f : J::Array(list, "fonts"))
    LoadFont(dir + "fonts/" + J::String(f, "path"), J::String(f, "name"));
}

void Graphics::LoadTextureList(const Json::Value& list, const std::string& dir) {
  for (const Json::Value& t : J::Array(list, "textures"))
    LoadTexture(dir + "textures/" + J::String(t, "path"), J::String(t, "name"), J::Bool(t, "rgba"));
}

void Graphics::LoadAnimationList(const Json::Value& list) {
  for (const Json::Value& a : J::Array(list, "animations")) {
    AddAnimation(J::String(a, "name"), J::String(a, "tex"), J::Int(a, "framesX"),
                 J::Int(a, "framesY"), J::Int(a, "start"), J::Int(a, "numframes"));
  }
}

bool Graphics::LoadTexture(const std::string& path, const std::string& name, bool rgba) {
  std::ifstream file(path, std::ios::binary);
  if (!file) {
    Diagnose("", "", "Failed to load texture: %s\nUnable to open file", path.c_str());
    return false;
  }
  // A huge picture would stall the decoder for minutes: its header is read first.
  unsigned char header[24] = {};
  file.read(reinterpret_cast<char*>(header), sizeof header);
  const std::streamsize headerBytes = file.gcount();
  static const unsigned char kPngSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
  if (headerBytes == sizeof header && std::equal(kPngSignature, kPngSignature + 8, header)) {
    auto bigEndian = [&](int at) {
      return (uint32_t{header[at]} << 24) | (uint32_t{header[at + 1]} << 16) |
             (uint32_t{header[at + 2]} << 8) | uint32_t{header[at + 3]};
    };
    const uint32_t width = bigEndian(16);
    const uint32_t height = bigEndian(20);
    if (width > kMaxPictureSide || height > kMaxPictureSide) {
      Diagnose("Graphics", path, "the picture is %ux%u, over the largest side read (%d); texture \"%s\" is left out",
               width, height, kMaxPictureSide, name.c_str());
      return false;
    }
  }
  // The image is decoded with the channel count its upload declares, so GL never reads
  // past the pixels when a file and its "rgba" flag disagree.
  const int wanted = rgba ? 4 : 3;
  if (!device_->WantsPixels()) {
    // Nothing is uploaded without a GPU: the file only has to be there.
    Diagnose("", "", "[%s] Loaded from : %s", name.c_str(), path.c_str());
    textureTable[name] = device_->UploadTexture(0, 0, wanted, nullptr, TextureUse::Sprite);
    return true;
  }
  file.close();
  if (!pictures_) pictures_ = std::make_unique<PictureStore>(*device_, textureTable);
  return pictures_->Add(path, name, rgba);
}

void Graphics::PicturesForLevelStart() {
  prefetched_.clear();
  const Level* level = LEVELMANAGER ? LEVELMANAGER->currentLevel : nullptr;
  if (!pictures_ || !level) return;
  auto [named, first] = levelPictures_.try_emplace(level->GetName());
  if (first) {
    // What the level's components and scripts name; an animation stands for its sheet.
    NameUses uses;
    for (const GameObject* object : level->objects)
      for (const Component* component : object->components) component->Uses(uses);
    for (const NameUse& use : uses) {
      const std::string kind = use.kind;
      if (kind == "texture") {
        named->second.push_back(use.name);
      } else if (kind == "animation") {
        auto animation = animationTable.find(use.name);
        if (animation != animationTable.end() && animation->second)
          named->second.push_back(animation->second->texture);
      }
    }
  }
  pictures_->MakeResident(named->second);
  std::set<std::string> keep;
  std::set<std::string> loaded;
  for (const auto& [name, pictures] : levelPictures_) {
    auto found = LEVELMANAGER->levels.find(name);
    if (found == LEVELMANAGER->levels.end() || !found->second->loaded) continue;
    loaded.insert(name);
    keep.insert(pictures.begin(), pictures.end());
  }
  pictures_->KeepOnly(keep, loaded);
}

void Graphics::PrefetchLevel(const std::string& level) {
  // Asked every step of a scene, it reads the level's file once.
  if (!pictures_ || !LEVELMANAGER || level == prefetched_) return;
  prefetched_ = level;
  auto known = levelPictures_.find(level);
  if (known != levelPictures_.end()) {
    pictures_->Prefetch(known->second);
    return;
  }
  auto listed = LEVELMANAGER->levels.find(level);
  if (listed == LEVELMANAGER->levels.end()) return;  // the request will be dropped
  pictures_->Prefetch(
      LevelPictures::InFile(listed->second->FilePath(), textureTable, animationTable));
}

void Graphics::AddAnimation(const std::string& name, const std::string& tex, int framesX,
                            int framesY, int start, int numframes) {
  // A side has at least one cell and at most one per pixel of the largest picture, so
  // every cell index of the sheet (and start + numframes) fits an int.
  auto onSide = [&](const char* key, int value) {
    if (value >= 1 && value <= kMaxPictureSide) return value;
    const int read = value < 1 ? 1 : kMaxPictureSide;
    Diagnose("Graphics", J::CurrentSource(), "animation \"%s\": \"%s\" %d read as %d",
             name.c_str(), key, value, read);
    return read;
  };
  auto a = std::make_unique<Animation>();
  a->texture = tex;
  a->framesX = onSide("framesX", framesX);
  a->framesY = onSide("framesY", framesY);
  a->cellWidth = 1.0f / static_cast<float>(a->framesX);
  a->cellHeight = 1.0f / static_cast<float>(a->framesY);
  const int cells = a->framesX * a->framesY;
  if (start < 0 || start >= cells) {
    Diagnose("Graphics", J::CurrentSource(),
             "animation \"%s\": \"start\" %d is not a cell of its %d-cell sheet; the animation is dropped",
             name.c_str(), start, cells);
    return;
  }
  a->start = start;
  a->numframes = numframes;
  if (numframes < 1 || numframes > cells - start) {
    a->numframes = numframes < 1 ? 1 : cells - start;
    Diagnose("Graphics", J::CurrentSource(),
             "animation \"%s\": \"numframes\" %d from cell %d does not fit its %d-cell sheet; read as %d",
             name.c_str(), numframes, start, cells, a->numframes);
  }
  animationTable[name] = std::move(a);
}

bool Graphics::LoadFont(const std::string& path, const std::string& name) {
  FT_Library library;
  if (FT_Init_FreeType(&library)) {
    Diagnose("", "", "ERROR::FREETYPE: Could not init FreeType Library");
    return false;
  }
  FT_Face face;
  if (FT_New_Face(library, path.c_str(), 0, &face)) {
    Diagnose("", "", "ERROR::FREETYPE: Failed to load font");
    FT_Done_FreeType(library);
    return false;
  }
  fontPixelSize = 100;
  FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(fontPixelSize));
  Diagnose("", "", "Freetype loaded");
  device_->SetUnpackAlignment(1);
  std::map<unsigned char, Glyph>& glyphs = fontTable[name];
  // Without a GPU only the metrics are needed; FreeType gives a loaded glyph's bitmap
  // size and bearings without rasterising it.
  const bool pixels = device_->WantsPixels();
  const FT_Int32 loadFlags = pixels ? FT_LOAD_RENDER : FT_LOAD_DEFAULT;
  GlyphAtlas atlas;
  std::map<unsigned char, std::pair<int, int>> places;  // each bitmap's top-left in the atlas
  for (int c = kFirstGlyph; c <= kLastGlyph; ++c) {
    if (FT_Load_Char(face, static_cast<FT_ULong>(c), loadFlags)) {
      // The spelling is the one tools match; it stays as it is.
      Diagnose("", "", "ERROR::FREETYTPE: Failed to load%c", static_cast<char>(c));
      continue;
    }
    const FT_GlyphSlot slot = face->glyph;
    const FT_Bitmap& bitmap = slot->bitmap;
    Glyph g;
    g.width = static_cast<int>(bitmap.width);
    g.height = static_cast<int>(bitmap.rows);
    const bool packed = bitmap.pitch == g.width;
    const std::vector<unsigned char> rows =
        packed || !pixels ? std::vector<unsigned char>() : PackedRows(bitmap);
    auto& [x, y] = places[static_cast<unsigned char>(c)];
    atlas.Add(g.width, g.height, !pixels ? nullptr : packed ? bitmap.buffer : rows.data(), x, y);
    g.bearingX = slot->bitmap_left;
    g.bearingY = slot->bitmap_top;
    g.advance = static_cast<int>(slot->advance.x);
    glyphs.emplace(static_cast<unsigned char>(c), g);
  }
  const std::vector<unsigned char>& coverage = atlas.Pixels();
  const uint32_t texture = device_->UploadTexture(GlyphAtlas::kWidth, atlas.Height(), 1,
                                                  coverage.empty() ? nullptr : coverage.data(),
                                                  TextureUse::Glyph);
  for (auto& [c, g] : glyphs) {
    g.textureId = texture;
    atlas.SetRect(g, places[c].first, places[c].second);
  }
  FT_Done_Face(face);
  FT_Done_FreeType(library);
  return true;
}

uint32_t Graphics::TextureName(const std::string& name) const {
  // A picture is drawn only once it is resident.
  if (pictures_) pictures_->Use(name);
  auto found = textureTable.find(name);
  return found == textureTable.end() ? 0 : found->second;
}

Animation* Graphics::FindAnimation(const std::string& name) {
  auto [entry, inserted] = animationTable.try_emplace(name);
  if (!entry->second && inserted) {
    Diagnose("Graphics", "", "no animation \"%s\" in TextureAnim.json; what uses it is not drawn",
             name.c_str());
  }
  return entry->second.get();
}

const Glyph* Graphics::FindGlyph(const std::string& font, unsigned char c) const {
  if (c > kLastGlyph) return nullptr;
  auto f = fontTable.find(font);
  if (f == fontTable.end()) return nullptr;
  auto g = f->second.find(c);
  return g == f->second.end() ? nullptr : &g->second;
}

float Graphics::CharWidth(const std::string& font, unsigned char c, float scale) const {
  const Glyph* g = FindGlyph(font, c);
  if (!g) return 0.0f;
  return static_cast<float>(static_cast<unsigned>(g->advance >> 6)) * scale;
}
