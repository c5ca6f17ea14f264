// Checks of the generated pictures and sheets: they decode the way the game decodes them,
// their animation records fit, and sheet cells cannot bleed into each other or go dark at
// their edges under the game's linear filtering.
#include <SOIL/SOIL.h>
#include <gtest/gtest.h>

#include <algorithm>

#include "AssetData.h"

using namespace assettest;

namespace {

// PNG header facts: bit depth, colour type, interlace (offsets of the IHDR chunk).
struct PngHeader { int depth = -1, colourType = -1, interlace = -1; };
PngHeader ReadPngHeader(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    unsigned char h[29] = {};
    in.read(reinterpret_cast<char*>(h), sizeof h);
    if (!in) return {};
    return {h[24], h[25], h[28]};
}

struct Rgba8 { unsigned char r, g, b, a; };

std::vector<Rgba8> DecodeRgba(const std::string& path, int& w, int& h) {
    int channels = 0;
    unsigned char* px = SOIL_load_image(path.c_str(), &w, &h, &channels, SOIL_LOAD_RGBA);
    std::vector<Rgba8> out;
    if (!px) return out;
    out.assign(reinterpret_cast<Rgba8*>(px), reinterpret_cast<Rgba8*>(px) + size_t(w) * h);
    SOIL_free_image_data(px);
    return out;
}

}  // namespace

TEST(TextureData, EveryPngDecodesWithTheChannelCountItsFlagSays) {
    Manifest m;
    ASSERT_GT(m.textures.size(), 100u) << "data/TextureAnim.json is missing or empty: build the 'assets' target";
    for (auto& [name, t] : m.textures) {
        std::string path = kData + "textures/" + t["path"].asString();
        int w = 0, h = 0, channels = 0;
        unsigned char* px = SOIL_load_image(path.c_str(), &w, &h, &channels, SOIL_LOAD_AUTO);
        ASSERT_NE(px, nullptr) << name << ": " << SOIL_last_result();
        SOIL_free_image_data(px);
        bool rgba = t["rgba"].asBool();
        EXPECT_EQ(channels, rgba ? 4 : 3) << name;
        PngHeader head = ReadPngHeader(path);
        EXPECT_EQ(head.depth, 8) << name;
        EXPECT_EQ(head.colourType, rgba ? 6 : 2) << name;
        EXPECT_EQ(head.interlace, 0) << name;
    }
}

TEST(TextureData, EveryAnimationFitsItsSheetAndNamesATexture) {
    Manifest m;
    ASSERT_FALSE(m.animations.empty());
    for (auto& [name, a] : m.animations) {
        auto tex = m.textures.find(a["tex"].asString());
        ASSERT_NE(tex, m.textures.end()) << name << " names no texture " << a["tex"].asString();
        int fx = a["framesX"].asInt(), fy = a["framesY"].asInt();
        int start = a["start"].asInt(), n = a["numframes"].asInt();
        EXPECT_GT(fx, 0) << name;
        EXPECT_GT(fy, 0) << name;
        EXPECT_GE(start, 0) << name;
        EXPECT_GE(n, 1) << name;
        EXPECT_LE(start + n, fx * fy) << name;
        // cells must be whole texels, or neighbouring cells leak into each other
        EXPECT_EQ(tex->second["width"].asInt() % fx, 0) << name;
        EXPECT_EQ(tex->second["height"].asInt() % fy, 0) << name;
    }
}

// First breach of the sheet rules in one decoded sheet, or "" when there is none.
static std::string SheetProblem(const std::vector<Rgba8>& px, int w, int h, int cellsX, int cellsY, int gutter) {
    const int cw = w / cellsX, ch = h / cellsY;
    const int dx[4] = {1, -1, 0, 0}, dy[4] = {0, 0, 1, -1};
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const Rgba8& p = px[size_t(y) * w + x];
            int ix = x % cw, iy = y % ch;
            // one art pixel (gutter texels) around every cell is fully transparent
            if ((ix < gutter || iy < gutter || ix >= cw - gutter || iy >= ch - gutter) && p.a != 0)
                return "gutter texel (" + std::to_string(x) + ", " + std::to_string(y) + ") is visible";
            if (p.a != 0) continue;
            // a transparent texel next to a visible one carries that neighbour's colour
            bool hasVisible = false, matches = false;
            for (int k = 0; k < 4; ++k) {
                int nx = x + dx[k], ny = y + dy[k];
                if (nx < 0 || ny < 0 || nx >= w || ny >= h) continue;
                const Rgba8& q = px[size_t(ny) * w + nx];
                if (q.a == 0) continue;
                hasVisible = true;
                matches = matches || (q.r == p.r && q.g == p.g && q.b == p.b);
            }
            if (hasVisible && !matches)
                return "transparent texel (" + std::to_string(x) + ", " + std::to_string(y) + ") has a foreign colour";
        }
    return "";
}

TEST(TextureData, SheetCellsHaveClearGuttersAndTransparentTexelsTakeNeighbourColours) {
    Manifest m;
    int sheets = 0;
    for (auto& [name, t] : m.textures) {
        if (t["gutter"].asString() != "clear") continue;
        int w = 0, h = 0;
        auto px = DecodeRgba(kData + "textures/" + t["path"].asString(), w, h);
        ASSERT_FALSE(px.empty()) << name;
        ++sheets;
        EXPECT_EQ(SheetProblem(px, w, h, t["cellsX"].asInt(), t["cellsY"].asInt(), t["scale"].asInt()), "") << name;
    }
    EXPECT_GT(sheets, 50);
}

// The sheets whose cells the scripts address directly.
TEST(TextureData, SpecialSheetsHaveTheCellsTheScriptsUse) {
    Manifest m;
    struct Rule { const char* name; int start; int minCells; int maxCells; };
    const Rule rules[] = {
        {"Floor_Break", 0, 4, 99},    // cells 0-2 cracks (SetFrame is absolute), last the hole
        {"Bulb", 0, 2, 2},            // SetFrame(1) lights it
        {"MovBtnAnim", 0, 6, 99},     // shown stopped on absolute cell 5
        {"Clone_Tick", -1, 8, 8},     // 8 x 1.875 s = 15 s
        {"SwiBtnAnim", -1, 3, 5},     // 0.6-1.0 s at 0.2 s a cell; the press counts at its end
        {"KeyBtnAnim", -1, 1, 99},    // shown stopped on its (pressed) start cell
        {"MovKeyStep", -1, 1, 1},
        {"Detector_Flash", -1, 2, 99},
        {"XPrompt_Blink", -1, 2, 99},
        {"XButton_Blink", -1, 2, 99},
        {"Clone_Timer", -1, 2, 99},
        // one-shots whose end is awaited or whose last cell stays
        {"door_open_s", -1, 2, 99}, {"Door_Anim", -1, 2, 99}, {"Boss_dissapear", -1, 2, 99},
        {"Boss_reappear", -1, 2, 99}, {"breaker", -1, 2, 99}, {"menu_flash", -1, 2, 99},
        {"wakeupblur", -1, 2, 99}, {"wakeupanimation", -1, 2, 99}, {"sleep_close", -1, 2, 99},
        {"sleep_open", -1, 2, 99}, {"player_pull", -1, 2, 99}, {"clone_pull", -1, 2, 99},
        {"sink_running", -1, 2, 99}, {"classroom_door_open", -1, 2, 99}, {"glass_door_open", -1, 2, 99},
        {"white_flash", -1, 2, 99},
    };
    for (const Rule& r : rules) {
        auto it = m.animations.find(r.name);
        ASSERT_NE(it, m.animations.end()) << r.name;
        const Json::Value& a = it->second;
        if (r.start >= 0) {
            EXPECT_EQ(a["start"].asInt(), r.start) << r.name;
        }
        EXPECT_GE(a["numframes"].asInt(), r.minCells) << r.name;
        EXPECT_LE(a["numframes"].asInt(), r.maxCells) << r.name;
    }
    EXPECT_GE(m.animations["MovBtnAnim"]["framesX"].asInt() * m.animations["MovBtnAnim"]["framesY"].asInt(), 6);
    // the hole left by a broken tile is a still of its own (a level cannot start on the last cell)
    EXPECT_TRUE(m.textures.count("Tile_Hole"));
}

// Every walking character: one 4 x 3 sheet, walks starting at 0, 4, 8 with four cells.
TEST(TextureData, WalksUseOneSheetWithIdleStartCells) {
    Manifest m;
    const char* sets[] = {"player_{}", "player_{}_sleepwear", "player_{}_new", "clone_{}", "teacher_{}", "sil_{}",
                          "npc_{}", "npc1_{}", "npc2_{}", "npc3_{}", "npc4_{}", "npc5_{}",
                          "lib1_{}", "lib2_{}", "lib4_{}", "lib5_{}"};
    const char* dirs[] = {"front", "back", "side"};
    for (const char* set : sets) {
        std::string sheet;
        for (int d = 0; d < 3; ++d) {
            std::string pattern = set, name = pattern.replace(pattern.find("{}"), 2, dirs[d]);
            auto it = m.animations.find(name);
            ASSERT_NE(it, m.animations.end()) << name;
            const Json::Value& a = it->second;
            EXPECT_EQ(a["framesX"].asInt(), 4) << name;
            EXPECT_EQ(a["framesY"].asInt(), 3) << name;
            EXPECT_EQ(a["start"].asInt(), 4 * d) << name;
            EXPECT_EQ(a["numframes"].asInt(), 4) << name;
            if (d == 0) sheet = a["tex"].asString();
            EXPECT_EQ(a["tex"].asString(), sheet) << name;
        }
    }
}

namespace {

// The texels of one cell of a sheet, without its gutter.
std::vector<Rgba8> CellTexels(const Json::Value& t, int cell, int& cw, int& ch) {
    int w = 0, h = 0;
    std::vector<Rgba8> px = DecodeRgba(kData + "textures/" + t["path"].asString(), w, h);
    std::vector<Rgba8> out;
    if (px.empty()) return out;
    const int cols = t["cellsX"].asInt(), rows = t["cellsY"].asInt(), g = t["scale"].asInt();
    const int sw = w / cols, sh = h / rows, cx = (cell % cols) * sw, cy = (cell / cols) * sh;
    cw = sw - 2 * g;
    ch = sh - 2 * g;
    for (int y = 0; y < ch; ++y)
        for (int x = 0; x < cw; ++x) out.push_back(px[size_t(cy + g + y) * w + size_t(cx + g + x)]);
    return out;
}

}  // namespace

// The floor switches are drawn at the size of their 120 x 120 boxes (28 x 28 art pixels and the
// gutter), so a character can stand well inside one.
TEST(TextureData, FloorSwitchesAreAsLargeAsTheirBoxes) {
    Manifest m;
    for (const char* name : {"SwiBtn", "SwiUp", "SwiDown", "Mat", "VentButton", "VentButtonDOWN", "VentButtonOnce",
                             "VentButtonDOWNonce"}) {
        auto it = m.textures.find(name);
        ASSERT_NE(it, m.textures.end()) << name;
        const Json::Value& t = it->second;
        EXPECT_EQ(t["width"].asInt() / t["cellsX"].asInt(), 120) << name;
        EXPECT_EQ(t["height"].asInt() / t["cellsY"].asInt(), 120) << name;
    }
}

// The vent room rewrites the alpha of its sprites when it dims, so what must look like glass or
// a wall there is painted opaque; and the courtyard's white-out holds fully white at its end,
// because a flash is not hidden when it stops.
TEST(TextureData, VentRoomPiecesAreOpaqueAndTheWhiteOutEndsWhite) {
    Manifest m;
    for (const char* name : {"glass_door_open_sheet", "MiddleWall", "VentPipe"}) {
        auto it = m.textures.find(name);
        ASSERT_NE(it, m.textures.end()) << name;
        const int cells = it->second["cellsX"].asInt() * it->second["cellsY"].asInt();
        for (int c = 0; c < cells; ++c) {
            int cw = 0, ch = 0;
            std::vector<Rgba8> px = CellTexels(it->second, c, cw, ch);
            ASSERT_FALSE(px.empty()) << name;
            int clear = 0;
            for (const Rgba8& p : px) clear += p.a != 255;
            EXPECT_EQ(clear, 0) << name << " cell " << c << " has see-through texels";
        }
    }
    const Json::Value& flash = m.animations["white_flash"];
    EXPECT_FALSE(flash["loop"].asBool());
    int cw = 0, ch = 0;
    std::vector<Rgba8> last = CellTexels(m.textures[flash["tex"].asString()],
                                         flash["start"].asInt() + flash["numframes"].asInt() - 1, cw, ch);
    ASSERT_FALSE(last.empty());
    for (const Rgba8& p : last) {
        ASSERT_EQ(p.r + p.g + p.b + p.a, 4 * 255) << "the white-out's last cell is not fully white";
    }
    for (const char* once : {"classroom_door_open", "glass_door_open"}) EXPECT_FALSE(m.animations[once]["loop"].asBool()) << once;
    EXPECT_TRUE(m.animations["fountain"]["loop"].asBool());
}

// The dark classroom's overlay is dense but lets the room show through, lighter at its
// windows; the memory's flash is an opaque warm white.
TEST(TextureData, TheDarkClassroomIsDenseButNotOpaqueAndTheFlashbackIsWarmWhite) {
    Manifest m;
    int cw = 0, ch = 0;
    std::vector<Rgba8> dark = CellTexels(m.textures["lightoff"], 0, cw, ch);
    ASSERT_FALSE(dark.empty());
    int minAlpha = 255, maxAlpha = 0;
    for (const Rgba8& p : dark) {
        minAlpha = std::min(minAlpha, int(p.a));
        maxAlpha = std::max(maxAlpha, int(p.a));
    }
    EXPECT_LT(maxAlpha, 255) << "the darkness hides the room completely somewhere";
    EXPECT_GT(maxAlpha, 200) << "the darkness is too thin";
    EXPECT_LT(minAlpha, maxAlpha - 40) << "no lighter patch at the windows";
    std::vector<Rgba8> flash = CellTexels(m.textures["Flashback"], 0, cw, ch);
    ASSERT_FALSE(flash.empty());
    for (const Rgba8& p : flash) {
        ASSERT_EQ(p.a, 255);
        EXPECT_GE(p.r, p.b) << "the flash is not warm";
        EXPECT_GT(p.r + p.g + p.b, 3 * 220) << "the flash is not near white";
    }
}
