// Sheets: sprite sheets and stills written as character grids, one grid per cell, with
// derived cells (copies that shift, clip, fade or dissolve), animations over the cells and
// palette swaps. Format: see assets/README.md.
#include <algorithm>
#include <cmath>

#include "Library.h"

namespace assetgen {

// Turns a text file of character grids into sheets of cells, registers them in the library and,
// when emit is set, hands over their animations and textures. BuildSpriteFile walks the file
// header by header; a palette line sets the colours that later grids are read with, and ReadCells
// takes the cell lines below a sheet. A cell comes from ReadGrid or from an earlier cell, then
// passes through ApplyCellOps. Finished sheets go into the library at once, because stills, swaps
// and animations further on look them up by name. Textures wait until the file has been read to
// its end.
Image ReadGrid(Source& src, const Line& owner, int w, int h, const Colours& colours, const Image* keep) {
    Image img(w, h);
    for (int y = 0; y < h; ++y) {
        int number = 0;
        // Raw rows keep blank lines, so an empty line inside a grid counts as a row. Errors below
        // use the row's own number, not that of the owning header.
        std::string row = src.TakeRaw(owner, "a grid", &number);
        // text after the grid width is allowed only as blanks or a // comment
        if (int(row.size()) > w) {
            std::string rest = row.substr(w);
            auto p = rest.find_first_not_of(" \t");
            if (p != std::string::npos && rest.compare(p, 2, "//") != 0)
                Fail(owner.file, number, "grid row is wider than " + std::to_string(w));
            row.resize(w);
        }
        for (int x = 0; x < w; ++x) {
            // Short rows are filled up: with '_' when there is a cell to keep, so its pixels show
            // through, otherwise with '.', which is looked up like any other key. Without keep,
            // '_' is an ordinary key too.
            char c = x < int(row.size()) ? row[x] : (keep ? '_' : '.');
            if (keep && c == '_') { img.At(x, y) = keep->At(x, y); continue; }
            Rgba colour;
            if (!colours.Key(c, colour))
                Fail(owner.file, number, std::string("grid key '") + c + "' is not in the palettes in use");
            img.At(x, y) = colour;
        }
    }
    return img;
}

static std::vector<double> NumberList(const Line& l, const std::string& key, size_t count) {
    std::vector<double> out;
    std::string text = l.Str(key, "");
    size_t start = 0;
    // The <= matters: an empty text or a trailing comma still yields an empty last piece, which
    // ParseNumber rejects. So "1,2," fails as a bad number instead of passing as two numbers.
    while (start <= text.size()) {
        size_t comma = text.find(',', start);
        if (comma == std::string::npos) comma = text.size();
        out.push_back(ParseNumber(l, text.substr(start, comma - start), key.c_str()));
        start = comma + 1;
    }
    if (out.size() != count) l.Fail(key + " needs " + std::to_string(count) + " numbers separated by commas");
    return out;
}

// The operations run in the fixed order below, whatever their order on the line: clip, move, flip,
// replace, tint, alpha, dissolve. A clip rectangle therefore refers to the cell before it is
// shifted or mirrored, and a tint also colours pixels that were just replaced.
void ApplyCellOps(Library& lib, Image& cell, const Line& l, const Colours& colours) {
    if (l.Has("clip")) {
        auto r = NumberList(l, "clip", 4);
        Image kept(cell.w, cell.h);
        // The four numbers are x, y, width and height: clip=2,1,4,3 keeps columns 2 to 5 and rows
        // 1 to 3. The rectangle may reach past the cell, since In filters the pixels outside.
        for (int y = int(r[1]); y < int(r[1] + r[3]); ++y)
            for (int x = int(r[0]); x < int(r[0] + r[2]); ++x)
                if (cell.In(x, y)) kept.At(x, y) = cell.At(x, y);
        cell = kept;
    }
    int dx = l.Int("dx", 0), dy = l.Int("dy", 0);
    if (dx || dy) {
        // A separate target keeps the copy from reading pixels it has already overwritten.
        Image moved(cell.w, cell.h);
        moved.Copy(cell, dx, dy);
        cell = moved;
    }
    if (std::find(l.words.begin(), l.words.end(), "flip") != l.words.end()) cell = cell.FlippedX();
    if (l.Has("replace")) {
        // replace=from>to,from>to with colour texts
        std::string text = l.Str("replace", "");
        size_t start = 0;
        // Unlike NumberList this loop stops at the end of the text, so a trailing comma is
        // harmless here.
        while (start < text.size()) {
            size_t comma = text.find(',', start);
            if (comma == std::string::npos) comma = text.size();
            std::string pair = text.substr(start, comma - start);
            auto gt = pair.find('>');
            if (gt == std::string::npos) l.Fail("replace wants from>to pairs");
            Rgba from = lib.Colour(pair.substr(0, gt), colours, l), to = lib.Colour(pair.substr(gt + 1), colours, l);
            // Pairs are applied one after the other to the same pixels, so a>b,b>c turns a into c
            // as well. Matching ignores the pixel's alpha except that fully clear pixels are
            // skipped, while the new colour brings its own alpha along.
            for (auto& p : cell.px)
                if (p.a && p.r == from.r && p.g == from.g && p.b == from.b) p = to;
            start = comma + 1;
        }
    }
    if (l.Has("tint")) {
        Rgba t = lib.Colour(l.Str("tint", ""), colours, l);
        // The alpha of the tint colour is the strength, not an opacity: an alpha of 51 gives 0.2.
        // It is then set to 255, and each pixel gets its own alpha back after mixing, so the
        // cell's outline of clear and solid pixels stays as it was.
        double amount = t.a / 255.0;
        t.a = 255;
        for (auto& p : cell.px)
            if (p.a) { uint8_t a = p.a; p = Mix(p, t, amount); p.a = a; }
    }
    if (l.Has("alpha")) {
        double a = l.Num("alpha", 1);
        // Scales the alpha already there: 200 with alpha=0.5 becomes 100. The clamp keeps the
        // product within a byte.
        for (auto& p : cell.px) p.a = uint8_t(std::lround(p.a * std::clamp(a, 0.0, 1.0)));
    }
    if (l.Has("dissolve")) {
        double t = l.Num("dissolve", 0);
        // The hash is given only the position and the seed, so cells with the same seed and rising
        // dissolve values lose the same pixels first and then more. Changing the seed between
        // frames would make the holes jump about.
        uint32_t seed = uint32_t(l.Int("seed", 1));
        for (int y = 0; y < cell.h; ++y)
            for (int x = 0; x < cell.w; ++x)
                if (Hash01(x, y, seed) < t) cell.At(x, y).a = 0;
    }
}

static bool Flag(const Line& l, const char* word) {
    return std::find(l.words.begin(), l.words.end(), word) != l.words.end();
}

// Reads the cells of one sheet until the next block header.
static void ReadCells(Library& lib, Source& src, Sheet& s, const Colours& colours) {
    // Peeking leaves the line that ends the sheet in place for BuildSpriteFile.
    while (const Line* peek = src.Peek()) {
        if (peek->words.empty() || peek->words[0] != "cell") break;
        const Line& l = src.Next();
        l.Allow({"copy", "clip", "dx", "dy", "replace", "tint", "alpha", "dissolve", "seed"});
        if (int(s.cells.size()) >= s.cols * s.rows) l.Fail("more cells than the sheet's grid holds");
        Image cell;
        if (l.Has("copy")) {
            // Cells count from 0 and only earlier ones can be copied. The copy includes the
            // operations already applied to that cell, but not the outline, which is added after
            // all cells are read.
            int from = l.Int("copy", 0);
            if (from < 0 || from >= int(s.cells.size())) l.Fail("copy names a cell not drawn yet");
            cell = s.cells[from];
            if (Flag(l, "edit")) cell = ReadGrid(src, l, s.cellW, s.cellH, colours, &cell);
        } else {
            cell = ReadGrid(src, l, s.cellW, s.cellH, colours);
        }
        ApplyCellOps(lib, cell, l, colours);
        s.cells.push_back(cell);
    }
}

void BuildSpriteFile(Library& lib, const std::string& path, bool emit) {
    Source src(path);
    const std::string file = Stem(path);
    Colours colours;
    std::string lastSheet;
    std::vector<std::pair<Line, std::string>> toEmit;   // sheets in file order
    // Peek steps over trailing empty lines, so Next is not called when only those remain.
    while (!src.AtEnd() && src.Peek()) {
        const Line& l = src.Next();
        const std::string& kind = l.words.empty() ? std::string() : l.words[0];
        if (kind == "palette") {
            // Each palette line replaces the whole chain instead of adding to it. The chain holds
            // pointers, so the palettes must stay where they are in the library while this file is
            // read.
            colours.chain.clear();
            for (size_t i = 1; i < l.words.size(); ++i) colours.chain.push_back(&lib.GetPalette(l.words[i], l));
        } else if (kind == "sheet" || kind == "still") {
            l.Allow({"cell", "grid", "scale", "category", "gutter", "outline", "from"});
            auto s = std::make_unique<Sheet>();
            s->name = l.Word(1, "sheet name");
            s->file = path;
            s->line = l.number;
            auto [cw, ch] = l.Size("cell", {0, 0});
            // With from= the cell size is taken from the base sheet further down, so 0 is accepted
            // for now.
            if (!cw && !l.Has("from")) l.Fail("cell=WxH is required");
            s->cellW = cw;
            s->cellH = ch;
            auto [cols, rows] = kind == "still" ? std::pair{1, 1} : l.Size("grid", {1, 1});
            s->cols = cols;
            s->rows = rows;
            s->scale = l.Int("scale", 4);
            if (s->scale < 1 || s->scale > 8) l.Fail("scale must be between 1 and 8");
            // Two extra pixels per cell are counted on each axis before scaling. Eight columns of
            // 16 pixel cells at scale 4 give 18 * 8 * 4 = 576 texels.
            if (long(s->cellW + 2) * s->cols * s->scale > 8192 || long(s->cellH + 2) * s->rows * s->scale > 8192)
                l.Fail("the texture would be larger than 8192 texels on a side");
            s->category = l.Str("category", file);
            s->edgeGutter = l.Str("gutter", "clear") == "edge";
            if (l.Has("from")) {
                // still NAME from=SHEET:CELL takes one cell of a sheet drawn earlier
                std::string from = l.Str("from", "");
                auto colon = from.find(':');
                if (colon == std::string::npos) l.Fail("from= wants SHEET:CELL");
                const Sheet& base = lib.GetSheet(from.substr(0, colon), l);
                int cell = int(ParseNumber(l, from.substr(colon + 1), "cell"));
                if (cell < 0 || cell >= int(base.cells.size())) l.Fail("from= names a cell the sheet does not have");
                s->cellW = base.cellW;
                s->cellH = base.cellH;
                // The pixels are copied from a finished sheet, outline included. A still is now
                // full, so a cell line after it fails in ReadCells.
                s->cells.push_back(base.cells[cell]);
            }
            else if (kind == "still")
                s->cells.push_back(ReadGrid(src, l, s->cellW, s->cellH, colours));   // the grid follows at once
            ReadCells(lib, src, *s, colours);
            if (s->cells.empty()) l.Fail("sheet has no cells");
            // Outlining comes after ReadCells so that copied cells are not outlined twice, and
            // before the padding of unused grid places.
            if (l.Has("outline"))
                for (auto& c : s->cells) AutoOutline(c, l.Num("outline", 0.5));
            while (int(s->cells.size()) < s->cols * s->rows) s->cells.emplace_back(s->cellW, s->cellH);
            // The name must be read here and for toEmit before the sheet is moved into the library
            // below.
            lastSheet = s->name;
            toEmit.push_back({l, s->name});
            lib.AddSheet(file, std::move(s), l);
        } else if (kind == "swap") {
            // swap NEW of=SHEET replace=a>b,... : the same cells in other colours
            l.Allow({"of", "replace", "tint", "category"});
            const Sheet& base = lib.GetSheet(l.Str("of", ""), l);
            // Copies the finished cells along with grid, scale and gutter, so replace and tint
            // also act on outline pixels.
            auto s = std::make_unique<Sheet>(base);
            s->name = l.Word(1, "swap name");
            s->file = path;
            s->line = l.number;
            if (l.Has("category")) s->category = l.Str("category", "");
            for (auto& c : s->cells) ApplyCellOps(lib, c, l, colours);
            lastSheet = s->name;
            toEmit.push_back({l, s->name});
            lib.AddSheet(file, std::move(s), l);
        } else if (kind == "anim") {
            l.Allow({"sheet", "start", "frames", "loop"});
            if (!emit) continue;
            // Without sheet= the animation belongs to the latest sheet, still or swap in this
            // file. Its frame count defaults to the full grid, padding included: a 4x2 sheet gives
            // 8.
            std::string sheetName = l.Str("sheet", lastSheet);
            const Sheet& s = lib.GetSheet(sheetName, l);
            lib.Animation(l.Word(1, "animation name"), s.name, s.cols, s.rows, l.Int("start", 0),
                          l.Int("frames", s.cols * s.rows), l.Str("loop", "false") == "true", l);
        } else {
            l.Fail("expected palette, sheet, still, swap or anim, not '" + kind + "'");
        }
    }
    if (!emit) return;
    for (auto& [l, name] : toEmit) {
        const Sheet& s = lib.GetSheet(name, l);
        lib.Texture(s.name, AssembleSheet(s), s.scale, s.category, l, s.edgeGutter, s.cols, s.rows);
    }
}

}  // namespace assetgen
