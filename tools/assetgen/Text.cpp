// Text: font list parsing and FreeType string rendering.
#include "Text.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <map>

namespace assetgen {

// The parsed list is kept per folder for the life of the process, so later edits of fonts.txt are
// not seen. The returned reference stays valid when other folders are added, since map entries do
// not move.
const std::vector<FontEntry>& FontList(const std::string& assetsDir) {
    static std::map<std::string, std::vector<FontEntry>> cache;
    auto it = cache.find(assetsDir);
    if (it != cache.end()) return it->second;
    std::vector<FontEntry> list;
    Source src(assetsDir + "/fonts/fonts.txt");
    while (src.Peek()) {
        const Line& l = src.Next();
        if (l.words.empty() || l.words[0] != "font") l.Fail("expected 'font <name> <file> from=... package=...'");
        l.Allow({"from", "package", "copyright"});
        FontEntry f;
        f.name = l.Word(1, "font name");
        f.file = l.Word(2, "file name in data/fonts");
        f.from = l.Str("from", "");
        f.package = l.Str("package", "");
        // The default path is built from the package name, so package must be read first.
        f.copyright = l.Str("copyright", "/usr/share/doc/" + f.package + "/copyright");
        f.line = l.number;
        if (f.from.empty() || f.package.empty()) l.Fail("font needs from= and package=");
        for (auto& other : list)
            if (other.name == f.name) l.Fail("font '" + f.name + "' listed twice");
        list.push_back(f);
    }
    return cache[assetsDir] = list;
}

// Returns the from= path, not the file name in data/fonts. Its existence is checked on lookup, so
// a listed font that is not installed matters only once something uses it.
std::string FontPathByName(const std::string& assetsDir, const std::string& name, const Line& at) {
    for (auto& f : FontList(assetsDir))
        if (f.name == name) {
            if (!std::filesystem::exists(f.from))
                at.Fail("font '" + name + "' needs " + f.from + " from the Debian package " + f.package +
                        " (run tools/setup)");
            return f.from;
        }
    at.Fail("no font '" + name + "' in assets/fonts/fonts.txt");
}

// Works in two rounds: glyphs are rendered and measured first, because the image size depends on
// all of them, then they are placed along a shared baseline.
Image RenderText(const std::string& fontPath, int pixelSize, const std::string& text, Rgba colour, bool sharp,
                 const Line& at, int* baseline) {
    ReadWholeFile(fontPath, at.file, at.number);   // records the dependency
    FT_Library ft;
    FT_Face face;
    if (FT_Init_FreeType(&ft)) at.Fail("FreeType did not start");
    if (FT_New_Face(ft, fontPath.c_str(), 0, &face)) at.Fail("FreeType cannot open " + fontPath);
    FT_Set_Pixel_Sizes(face, 0, pixelSize);
    struct Glyph { Image mask; int left, top, advance; };
    std::vector<Glyph> glyphs;
    int ascent = 0, descent = 0, width = 0;
    // Unsigned, so bytes above 127 stay positive and reach the ASCII test.
    for (unsigned char c : text) {
        if (c > 127) at.Fail("text must be plain ASCII");
        if (FT_Load_Char(face, c, FT_LOAD_RENDER | (sharp ? FT_LOAD_TARGET_MONO : 0))) at.Fail("no glyph for a character");
        FT_GlyphSlot g = face->glyph;
        // FreeType reuses the glyph slot on the next load, so the pixels are copied out. The
        // advance comes in 1/64 pixels.
        Glyph out{Image(int(g->bitmap.width), int(g->bitmap.rows)), g->bitmap_left, g->bitmap_top,
                  int(g->advance.x >> 6)};
        for (int y = 0; y < out.mask.h; ++y)
            for (int x = 0; x < out.mask.w; ++x) {
                int cov;
                if (g->bitmap.pixel_mode == FT_PIXEL_MODE_MONO)
                    cov = (g->bitmap.buffer[y * g->bitmap.pitch + x / 8] >> (7 - x % 8)) & 1 ? 255 : 0;
                else
                    cov = g->bitmap.buffer[y * g->bitmap.pitch + x];
                if (sharp) cov = cov >= 128 ? 255 : 0;
                Rgba p = colour;
                // Coverage scales the colour's own alpha: 128 with alpha 200 gives 100.
                p.a = uint8_t(cov * colour.a / 255);
                out.mask.At(x, y) = p;
            }
        ascent = std::max(ascent, out.top);
        descent = std::max(descent, out.mask.h - out.top);
        width += out.advance;
        glyphs.push_back(std::move(out));
    }
    // The last glyph can reach past its advance. Width 30 with a last advance of 8, left 1 and
    // mask width 9 becomes 32; otherwise its edge would be cut.
    if (!glyphs.empty()) width = std::max(width, width - glyphs.back().advance + glyphs.back().left + glyphs.back().mask.w);
    // One spare pixel on each side; empty text still gives a 3 by 2 image.
    Image img(std::max(width, 1) + 2, ascent + descent + 2);
    int pen = 1;
    for (auto& g : glyphs) {
        // top counts upwards from the baseline but rows count downwards: with ascent 12, a glyph
        // of top 9 starts at row 4.
        img.Blit(g.mask, pen + g.left, 1 + ascent - g.top);
        pen += g.advance;
    }
    if (baseline) *baseline = 1 + ascent;
    FT_Done_Face(face);
    FT_Done_FreeType(ft);
    return img;
}

}  // namespace assetgen
