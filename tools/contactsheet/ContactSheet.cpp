// contactsheet: lays every texture of one category (or all) side by side on one PNG, each
// over a checker board with its name, so the art can be reviewed at a glance.
//   contactsheet <data dir> <category|all|list|name:A,B> <out.png> [max thumbnail size, default 256]
// Categories are the "category" keys the generator writes into TextureAnim.json.
#include <json/json.h>

#include <algorithm>
#include <cstdio>
#include <fstream>

#include "Image.h"
#include "Source.h"
#include "Text.h"

using namespace assetgen;

// Loads the textures that the second argument selects from TextureAnim.json, then draws them in
// manifest order on a grid of equal cells, filled left to right and then down. The manifest loop
// also counts categories, and those counts are printed instead of a sheet for "list" or when
// nothing matched. Exit status is 2 for too few arguments and 1 for unreadable input or no match.
int main(int argc, char** argv) {
    if (argc < 4) {
        std::fprintf(stderr, "usage: contactsheet <data dir> <category|all|list> <out.png> [thumb size]\n");
        return 2;
    }
    std::string data = argv[1], category = argv[2], out = argv[3];
    // Text that is not a number reads as 0 and so becomes 32, which keeps the divisions by thumb
    // below valid.
    int thumb = argc > 4 ? std::max(32, std::atoi(argv[4])) : 256;
    std::ifstream in(data + "/TextureAnim.json");
    Json::Value manifest;
    Json::CharReaderBuilder b;
    std::string errors;
    if (!in || !Json::parseFromStream(b, in, &manifest, &errors)) {
        std::fprintf(stderr, "contactsheet: cannot read %s/TextureAnim.json %s\n", data.c_str(), errors.c_str());
        return 1;
    }
    struct Entry { std::string name; Image img; };
    std::vector<Entry> entries;
    std::map<std::string, int> categories;
    for (auto& t : manifest["textures"]) {
        // Counted before the filter, so the printed table covers textures that were not selected
        // too.
        categories[t["category"].asString()]++;
        // "name:X,Y" picks textures by name instead of by category
        bool byName = category.rfind("name:", 0) == 0;
        // Commas on both ends make the search match whole names: "name:A,B" becomes ",A,B,", which
        // contains ",A," but not ",AB,".
        std::string wanted = "," + category.substr(byName ? 5 : 0) + ",";
        if (byName ? wanted.find("," + t["name"].asString() + ",") == std::string::npos
                   : category != "all" && t["category"].asString() != category)
            continue;
        Entry e{t["name"].asString(), {}};
        if (!ReadPng(data + "/textures/" + t["path"].asString(), e.img)) {
            std::fprintf(stderr, "contactsheet: cannot read %s\n", t["path"].asString().c_str());
            return 1;
        }
        entries.push_back(std::move(e));
    }
    if (category == "list" || entries.empty()) {
        for (auto& [c, n] : categories) std::printf("%-14s %d\n", c.c_str(), n);
        return category == "list" ? 0 : 1;
    }
    const int label = 22, pad = 8;
    // At 256 a cell takes 264 pixels, so 1800 / 264 gives at most 6 columns; 7 textures then need
    // 2 rows. The outer max keeps one column when thumb + pad exceeds 1800.
    int cols = std::max(1, std::min(int(entries.size()), 1800 / (thumb + pad)));
    int rows = (int(entries.size()) + cols - 1) / cols;
    Image sheet(cols * (thumb + pad) + pad, rows * (thumb + label + pad) + pad, Rgba{40, 38, 46, 255});
    Line at;
    at.file = "contactsheet";
    std::string font = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
    for (size_t i = 0; i < entries.size(); ++i) {
        const Image& img = entries[i].img;
        int ox = pad + int(i % cols) * (thumb + pad), oy = pad + int(i / cols) * (thumb + label + pad);
        // whole-number enlargement or reduction keeps the pixels honest
        int up = std::max(1, std::min(thumb / std::max(1, img.w), thumb / std::max(1, img.h)));
        // Rounded up so that the result fits the cell: 600x300 at 256 gives 3, drawn as 200x100.
        int down = std::max(1, std::max((img.w + thumb - 1) / thumb, (img.h + thumb - 1) / thumb));
        int w = img.w >= thumb || img.h >= thumb ? img.w / down : img.w * up;
        int h = img.w >= thumb || img.h >= thumb ? img.h / down : img.h * up;
        for (int y = 0; y < thumb; ++y)
            for (int x = 0; x < thumb; ++x)
                sheet.At(ox + x, oy + y) = ((x / 8 + y / 8) & 1) ? Rgba{92, 90, 100, 255} : Rgba{120, 118, 128, 255};
        int bx = ox + (thumb - w) / 2, by = oy + (thumb - h) / 2;
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                // Maps back to one source pixel without averaging: shrinking takes every down-th
                // pixel, enlarging repeats each one up times.
                int sx = img.w >= thumb || img.h >= thumb ? x * down : x / up;
                int sy = img.w >= thumb || img.h >= thumb ? y * down : y / up;
                sheet.Over(bx + x, by + y, img.At(sx, sy));
            }
        std::string name = entries[i].name;
        Image text = RenderText(font, 13, name, Rgba{235, 232, 240, 255}, false, at);
        // A long name is cut at the cell's width, or it would run into the next column.
        if (text.w > thumb) text = text.Crop(0, 0, thumb, text.h);
        sheet.Blit(text, ox, oy + thumb + 3);
    }
    WritePng(out, sheet);
    std::printf("%zu textures of '%s' -> %s\n", entries.size(), category.c_str(), out.c_str());
    return 0;
}
