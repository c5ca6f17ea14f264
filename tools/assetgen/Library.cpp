// Library: palettes, the sheet registry, colour texts and the record of what a run produced.
#include "Library.h"

#include "Expr.h"

#include <algorithm>
#include <filesystem>

namespace assetgen {

// Resolves palettes, colours and sheets for the drawing code and collects what a run produces into
// one JSON fragment. Palettes and sheets are read on first request and cached, so later requests
// return the same object. A grid character or colour name is looked up through the palette chain
// from the last palette to the first, with a sheet's own extra keys ahead of the chain. Textures,
// animations and sounds pass through Claim, which refuses a name already made in this run. While
// quiet is above zero these three record nothing, although sheets are still added and can be
// fetched.
bool Colours::Key(char c, Rgba& out) const {
    if (c == '.' || c == ' ') { out = {}; return true; }
    if (auto it = extraKeys.find(c); it != extraKeys.end()) { out = it->second; return true; }
    for (auto p = chain.rbegin(); p != chain.rend(); ++p)
        if (auto it = (*p)->keys.find(c); it != (*p)->keys.end()) { out = it->second; return true; }
    return false;
}

bool Colours::Name(const std::string& n, Rgba& out) const {
    for (auto p = chain.rbegin(); p != chain.rend(); ++p)
        if (auto it = (*p)->named.find(n); it != (*p)->named.end()) { out = it->second; return true; }
    return false;
}

// The four lists exist from the start, so a run that makes no sounds, for example, still has an
// empty array there instead of a missing key.
Library::Library(std::string a, std::string d) : assetsDir(std::move(a)), dataDir(std::move(d)) {
    fragment["textures"] = Json::arrayValue;
    fragment["animations"] = Json::arrayValue;
    fragment["sounds"] = Json::arrayValue;
    fragment["fonts"] = Json::arrayValue;
}

// The path is worked out only on a cache miss. Line at is the place that asked for the palette, so
// a missing file is reported there, while errors inside the palette are reported at their own
// line.
const Palette& Library::GetPalette(const std::string& name, const Line& at) {
    if (auto it = palettes.find(name); it != palettes.end()) return it->second;
    std::string path = assetsDir + "/palettes/" + name + ".pal";
    if (!std::filesystem::exists(path)) at.Fail("no palette '" + name + "' (" + path + ")");
    Source src(path);
    Palette pal;
    // Lines: "<key> <name> <#colour>" for grid keys, or "<name> <#colour>" for names only.
    while (const Line* peek = src.Peek()) {
        const Line& l = src.Next();
        (void)peek;
        Rgba c;
        // The word count picks the form, and the key must be one character. A colour given with a
        // key is stored twice, under the key and under its name, so grids and shapes can share it.
        if (l.words.size() == 3 && l.words[0].size() == 1) {
            if (!ParseHexColour(l.words[2], c)) l.Fail("'" + l.words[2] + "' is not a #rrggbb colour");
            if (pal.keys.count(l.words[0][0])) l.Fail("key '" + l.words[0] + "' defined twice");
            pal.keys[l.words[0][0]] = c;
            pal.named[l.words[1]] = c;
        } else if (l.words.size() == 2) {
            if (!ParseHexColour(l.words[1], c)) l.Fail("'" + l.words[1] + "' is not a #rrggbb colour");
            // A repeated name replaces the earlier colour, unlike a repeated key, which fails.
            pal.named[l.words[0]] = c;
        } else {
            l.Fail("expected '<key> <name> <#colour>' or '<name> <#colour>'");
        }
    }
    // The palette is cached only once the whole file has parsed. Map entries do not move when
    // others are added, so callers may keep the address of the returned palette in a Colours chain
    // while more palettes load.
    return palettes[name] = pal;
}

const Sheet& Library::GetSheet(const std::string& ref, const Line& at) {
    std::string key = ref;
    // A bare name never loads a file; it finds only sheets added earlier in the run. A name with a
    // slash may load the file named before it.
    if (ref.find('/') == std::string::npos) {
        auto it = bareNames.find(ref);
        if (it == bareNames.end()) at.Fail("no sheet '" + ref + "' defined yet (use file/Sheet for other files)");
        key = it->second;
    } else {
        std::string file = ref.substr(0, ref.find('/'));
        if (!loadedSpriteFiles[file]) {
            // Set before reading, so a file that refers to itself, directly or through another
            // file, is not read again in a loop. Such a reference finds only the sheets added up
            // to that point.
            loadedSpriteFiles[file] = true;
            std::string sprites = assetsDir + "/sprites/" + file + ".txt";
            std::string pictures = assetsDir + "/pictures/" + file + ".txt";
            std::string cast = assetsDir + "/characters/" + file + ".txt";
            // A counter and not a flag, because reading one file can lead to another being loaded
            // inside it; output resumes only when the outermost load is done.
            ++quiet;
            if (std::filesystem::exists(sprites)) BuildSpriteFile(*this, sprites, false);
            else if (std::filesystem::exists(pictures)) PicturesFile(*this, pictures, false, 4, file);
            else if (std::filesystem::exists(cast)) BuildCharacters(*this, cast);
            else at.Fail("no sprite, picture or cast file '" + file + "' under " + assetsDir);
            --quiet;
        }
    }
    auto it = sheets.find(key);
    if (it == sheets.end()) at.Fail("no sheet '" + ref + "'");
    // Sheets are held by pointer and are not removed here, so this reference stays good while
    // later calls add more.
    return *it->second;
}

// Searches by bare name across all files read so far and returns null when there is none, without
// loading anything.
const Sheet* Library::GetSheetIfAny(const std::string& bare) const {
    auto it = bareNames.find(bare);
    if (it == bareNames.end()) return nullptr;
    return sheets.at(it->second).get();
}

void Library::AddSheet(const std::string& file, std::unique_ptr<Sheet> sheet, const Line& at) {
    std::string key = file + "/" + sheet->name;
    if (sheets.count(key)) at.Fail("sheet '" + sheet->name + "' defined twice");
    // The key with the file name must be new, but a bare name may come again from another file.
    // The newest sheet then answers to the bare name, and the older one is still reached as
    // file/Sheet.
    bareNames[sheet->name] = key;
    // Marks a file that is being built directly as loaded, so a later file/Sheet reference to it
    // does not read it a second time.
    loadedSpriteFiles[file] = true;
    sheets[key] = std::move(sheet);
}

Rgba Library::Colour(const std::string& spec, const Colours& colours, const Line& at) const {
    std::string base = spec;
    // Minus one means no alpha was given, since 0 is a real value meaning fully transparent.
    double shade = 0, alpha = -1;
    if (auto p = base.find('@'); p != std::string::npos) {
        alpha = Evaluate(base.substr(p + 1), at);
        base = base.substr(0, p);
    }
    if (auto p = base.find(':'); p != std::string::npos) {
        shade = Evaluate(base.substr(p + 1), at);
        base = base.substr(0, p);
    }
    Rgba c;
    bool key = base.size() == 1 && base != "." && colours.Key(base[0], c);   // a grid key works too
    if (!key && !ParseHexColour(base, c) && !colours.Name(base, c))
        at.Fail("unknown colour '" + base + "' (not #rrggbb and not in the palettes in use)");
    if (shade != 0) c = Shade(c, shade);
    // The given alpha scales the colour's own alpha. With c.a at 128 and "@0.5" the value passed
    // is 0.5 * 128 / 255, about 0.25.
    if (alpha >= 0) c = WithAlpha(c, alpha * (c.a / 255.0));
    return c;
}

void Library::Claim(int table, const std::string& name, const Line& at) {
    static const char* kinds[3] = {"texture", "animation", "sound"};
    std::string where = at.file + ":" + std::to_string(at.number);
    // emplace leaves an existing entry alone, so on a clash the iterator still holds the place
    // where the name was first made. Each table is separate: a texture and a sound may share a
    // name.
    auto [it, fresh] = producedAt[table].emplace(name, where);
    if (!fresh) at.Fail(std::string(kinds[table]) + " '" + name + "' already made at " + it->second);
}

void Library::Texture(const std::string& name, const Image& img, int scale, const std::string& category,
                      const Line& at, bool edgeGutter, int cellsX, int cellsY) {
    // Tested before Claim, so a name met during a quiet read stays free for the unit that really
    // makes it.
    if (quiet) return;
    Claim(0, name, at);
    std::filesystem::create_directories(dataDir + "/textures");
    std::string file = name + ".png";
    // A slash would point into a subfolder that was not created. The manifest keeps the real name:
    // "wall/left top" is listed as such with the path wall_left_top.png.
    for (char& c : file)
        if (c == ' ' || c == '/') c = '_';
    bool rgba = WritePng(dataDir + "/textures/" + file, img);
    Json::Value t;
    t["name"] = name;
    t["path"] = file;
    t["rgba"] = rgba;
    // Keys below are for people and checks; the game ignores them.
    t["category"] = category;
    t["width"] = img.w;
    t["height"] = img.h;
    t["scale"] = scale;
    t["cellsX"] = cellsX;
    t["cellsY"] = cellsY;
    t["gutter"] = edgeGutter ? "edge" : (cellsX * cellsY > 1 || img.AnyTranslucent() ? "clear" : "none");
    fragment["textures"].append(t);
}

void Library::Animation(const std::string& name, const std::string& tex, int fx, int fy, int start, int n,
                        bool loop, const Line& at) {
    if (quiet) return;
    Claim(1, name, at);
    // The cells must lie inside the grid. On a 4x2 sheet, start 6 with 2 cells just fits (8 of 8),
    // and 3 cells fail.
    if (fx <= 0 || fy <= 0 || start < 0 || n <= 0 || start + n > fx * fy)
        at.Fail("animation '" + name + "' does not fit its sheet (" + std::to_string(fx) + "x" +
                std::to_string(fy) + ", start " + std::to_string(start) + ", " + std::to_string(n) + " cells)");
    Json::Value a;
    a["name"] = name;
    a["tex"] = tex;
    a["framesX"] = fx;
    a["framesY"] = fy;
    a["start"] = start;
    a["numframes"] = n;
    a["loop"] = loop;   // a hint for level authors; the sprite's own "loop" decides
    fragment["animations"].append(a);
}

void Library::Sound(const std::string& name, const Line& at) {
    if (quiet) return;
    Claim(2, name, at);
    fragment["sounds"].append(name);
}

void Library::Font(const std::string& name, const std::string& path, const Line&) {
    Json::Value f;
    f["name"] = name;
    f["path"] = path;
    fragment["fonts"].append(f);
}

// Appending to a key that does not exist yet creates the array, so new kinds of facts need no
// entry in the constructor.
void Library::Note(const std::string& key, const Json::Value& value) { fragment[key].append(value); }

Image AssembleSheet(const Sheet& s) {
    // One art pixel is added on each side of a cell, so a 16 pixel cell takes 18.
    const int cw = s.cellW + 2, ch = s.cellH + 2;
    Image art(cw * s.cols, ch * s.rows);
    for (size_t i = 0; i < s.cells.size(); ++i) {
        // Cells fill the grid row by row. With 4 columns, cell 5 goes to column 1, row 1.
        int ox = int(i % s.cols) * cw, oy = int(i / s.cols) * ch;
        const Image& cell = s.cells[i];
        art.Copy(cell, ox + 1, oy + 1);
        if (s.edgeGutter) {
            // repeat the cell's border into its gutter, so a stretched overlay has no see-through rim
            for (int y = -1; y <= s.cellH; ++y)
                for (int x = -1; x <= s.cellW; ++x) {
                    if (x >= 0 && y >= 0 && x < s.cellW && y < s.cellH) continue;
                    // Clamping picks the nearest border pixel, so the gutter corner at (-1, -1)
                    // takes the colour of (0, 0).
                    int sx = std::clamp(x, 0, s.cellW - 1), sy = std::clamp(y, 0, s.cellH - 1);
                    art.At(ox + 1 + x, oy + 1 + y) = cell.At(sx, sy);
                }
        }
    }
    // The gutter is enlarged together with the art: at scale 4 it becomes 4 texels wide.
    Image big = Upscale(art, s.scale);
    BleedTransparent(big);
    return big;
}

}  // namespace assetgen
