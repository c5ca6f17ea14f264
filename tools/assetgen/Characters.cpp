// Characters: every person in the game is one body template (assets/characters/template.tpl)
// with parameters: skin, hair style and colour, eyes, build, clothes. From them come the walk
// sheets (4 columns: idle and three steps; rows front, back, side), the pull sheets, single
// stills and the portraits (assets/characters/portrait.tpl), so all of them match.
#include <algorithm>
#include <cmath>
#include <filesystem>

#include "Expr.h"
#include "Library.h"

namespace assetgen {
namespace {

// Turns a text file of characters, outfits and picture orders into sprite sheets, animations and
// portraits. BuildCharacters loads the template parts, then reads the file once from top to
// bottom: character and outfit lines are stored as they stand, and a later order line looks them
// up, has MakeLook resolve their colours and has Builder paint cells with them. The finished cells
// go to the Library as textures, animations or sheets for stamping. Because of the single pass, a
// character or outfit must be defined above the line that uses it.
constexpr int kCellW = 16, kCellH = 24;

// Grid parts of the template, kept as key characters so each person colours them differently.
struct Part {
    int w = 0, h = 0;
    std::vector<std::string> rows;
};

std::map<std::string, Part> LoadTemplate(const std::string& path) {
    std::map<std::string, Part> parts;
    Source src(path);
    while (src.Peek()) {
        const Line& l = src.Next();
        if (l.words.size() != 3 || l.words[0] != "part") l.Fail("expected 'part <name> <W>x<H>'");
        Part p;
        auto x = l.words[2].find('x');
        if (x == std::string::npos) l.Fail("part size looks like 16x10");
        p.w = int(ParseNumber(l, l.words[2].substr(0, x), "width"));
        p.h = int(ParseNumber(l, l.words[2].substr(x + 1), "height"));
        for (int r = 0; r < p.h; ++r) {
            int number = 0;
            std::string row = src.TakeRaw(l, "a part", &number);
            // Spaces past the width are accepted and cut off by the resize below; other characters
            // there are an error, reported at the row's own number. A short row is filled up with
            // '.', which Paint leaves unpainted, so 10 characters in a 16-wide part gain six empty
            // pixels.
            if (int(row.size()) > p.w && row.find_first_not_of(' ', p.w) != std::string::npos)
                Fail(path, number, "part row is wider than " + std::to_string(p.w));
            row.resize(p.w, '.');
            p.rows.push_back(row);
        }
        if (parts.count(l.words[1])) l.Fail("part '" + l.words[1] + "' defined twice");
        parts[l.words[1]] = p;
    }
    return parts;
}

// A person's colours for the template's role keys.
struct Look {
    // Maps a template key character to its colour. Paint fails on a key that is missing here, so a
    // new key in the template needs an entry in MakeLook.
    std::map<char, Rgba> roles;
    std::string style, build = "child", legs = "pants", pattern;
    bool glasses = false;
    double outline = 0.55;
    double alpha = 1;
    Vars vars;   // for the portrait template
};

std::string Hex(Rgba c) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "#%02x%02x%02x%02x", c.r, c.g, c.b, c.a);
    return buf;
}

Look MakeLook(Library& lib, const Line& who, const Line* outfit, const Line& at) {
    Colours none;
    auto col = [&](const Line& l, const char* key, const char* fallback) {
        return lib.Colour(l.Str(key, fallback), none, l);
    };
    // A clothing colour comes from the outfit if it names the key, otherwise from the character
    // line, otherwise from the default given here.
    auto pick = [&](const char* key, const char* fallback) {
        if (outfit && outfit->Has(key)) return col(*outfit, key, fallback);
        return col(who, key, fallback);
    };
    Look k;
    Rgba skin = col(who, "skin", "#f0c8a0"), hair = col(who, "hair", "#4a3024"), eyes = col(who, "eyes", "#2a1e1a");
    Rgba top = pick("top", "#3a5a8a"), inner = pick("inner", "#f2f0ea"), accent = pick("accent", "#b8323a");
    Rgba bottom = pick("bottom", "#4f5566"), shoes = pick("shoes", "#2a2326");
    Rgba socks = pick("socks", "#f2f0ea");
    k.style = who.Str("style", "short");
    k.build = who.Str("build", "child");
    k.glasses = who.Str("glasses", "no") == "yes";
    k.outline = who.Num("outline", 0.55);
    k.alpha = who.Num("alpha", 1);
    k.legs = outfit ? outfit->Str("legs", "pants") : "pants";
    k.pattern = outfit ? outfit->Str("pattern", "") : "";
    // Colour of the lower leg: trousers cover it in the bottom colour, socks in their own, and
    // another value such as skirt leaves it bare in the skin colour.
    Rgba lower = k.legs == "pants" ? bottom : k.legs == "socks" ? socks : skin;
    // Lower-case keys mostly hold a base colour and the matching capital its darker shade, so one
    // colour in the file yields the shading too. The g, G, y and x entries are fixed and the same
    // for each person.
    k.roles = {
        {'s', skin}, {'S', Shade(skin, -0.22)}, {'m', Shade(skin, -0.45)}, {'e', eyes}, {'w', inner},
        {'h', hair}, {'H', Shade(hair, -0.3)}, {'i', Shade(hair, 0.16)},
        {'t', top}, {'T', Shade(top, -0.28)}, {'c', accent}, {'C', Shade(accent, -0.3)},
        {'p', bottom}, {'P', Shade(bottom, -0.28)}, {'q', lower}, {'Q', Shade(lower, -0.25)},
        {'o', shoes}, {'O', Shade(shoes, -0.2)}, {'k', Shade(hair, -0.7)}, {'g', Rgba{60, 140, 80, 255}},
        {'G', Rgba{38, 96, 56, 255}}, {'y', Rgba{236, 214, 150, 255}}, {'x', Rgba{255, 255, 255, 255}},
    };
    // The glow replaces the eye colour after the table is filled and before the variables below,
    // because the glow variable is read back from the 'e' entry. The eyes variable keeps the plain
    // eye colour.
    if (who.Has("glow")) k.roles['e'] = col(who, "glow", "#ffffff");
    // The portrait gets its colours as text under names. The shadow amounts repeat those of the
    // table above, so a change to one needs the same change in the other, or portrait and walking
    // figure drift apart.
    k.vars = {{"skin", Hex(skin)}, {"skin_shadow", Hex(Shade(skin, -0.22))}, {"skin_dark", Hex(Shade(skin, -0.45))},
              {"hair", Hex(hair)}, {"hair_shadow", Hex(Shade(hair, -0.3))}, {"hair_hi", Hex(Shade(hair, 0.28))},
              {"eyes", Hex(eyes)}, {"top", Hex(top)}, {"top_shadow", Hex(Shade(top, -0.28))},
              {"inner", Hex(inner)}, {"accent", Hex(accent)}, {"style", k.style},
              {"glasses", k.glasses ? "yes" : "no"}, {"build", k.build}, {"legs", k.legs},
              {"glow", Hex(k.roles['e'])}, {"kind", who.Str("kind", "person")}};
    (void)at;
    return k;
}

class Builder {
public:
    Builder(const std::map<std::string, Part>& p, const std::string& f) : parts(p), file(f) {}

    const Part* Find(const std::string& name) const {
        auto it = parts.find(name);
        return it == parts.end() ? nullptr : &it->second;
    }
    const Part& Need(const std::string& name, const Line& at) const {
        const Part* p = Find(name);
        if (!p) at.Fail("the template has no part '" + name + "'");
        return *p;
    }

    // Paints a part at (x, y). Adults repeat one torso row; children drop one leg row.
    void Paint(Image& img, const Part& part, int x, int y, const Look& look, int repeatRow, const Line& at,
               int dropRow = -1) const {
        // Works on a copy, since the template part is shared by all the people.
        std::vector<std::string> rows = part.rows;
        // Repeating row 3 of a seven-row torso gives eight rows, with rows 3 and 4 alike. An index
        // of -1 switches this off, and the drop below works the same way.
        if (repeatRow >= 0 && repeatRow < int(rows.size())) rows.insert(rows.begin() + repeatRow, rows[repeatRow]);
        if (dropRow >= 0 && dropRow < int(rows.size())) rows.erase(rows.begin() + dropRow);
        for (int r = 0; r < int(rows.size()); ++r)
            for (int c = 0; c < part.w; ++c) {
                char key = rows[r][c];
                if (key == '.' || key == ' ') continue;
                auto it = look.roles.find(key);
                if (it == look.roles.end()) at.Fail(std::string("template key '") + key + "' has no colour");
                // A copy, so that the stripe shade below does not change the look. The stripes go
                // by y + r, the row in the cell, so they keep their rhythm from torso to legs.
                Rgba colour = it->second;
                // striped pyjamas: every other row of the top a shade lighter
                if (look.pattern == "stripes" && (key == 't' || key == 'p' || key == 'q') && ((y + r) % 2 == 0))
                    colour = Shade(colour, 0.22);
                img.Set(x + c, y + r, colour);
            }
    }

    // One walk cell: dir front/back/side, frame 0..3 (0 and 2 stand, 1 and 3 step).
    Image Cell(const std::string& dir, const std::string& pose, int frame, const Look& look, const Line& at) const {
        Image img(kCellW, kCellH);
        bool adult = look.build == "adult";
        // child: head 10 rows, torso 7, legs 4; adult: torso 8, legs 5 (two pixels taller)
        int headY = adult ? 1 : 3, torsoY = adult ? 11 : 13, legsY = adult ? 19 : 20;
        // on a stride the body dips a pixel, which makes the walk bounce
        if (pose.empty() && frame % 2 == 1) ++headY, ++torsoY;
        static const char* legPose[4] = {"idle", "a", "idle", "b"};
        std::string legDir = dir == "side" ? "side" : "front";
        std::string legPart = "legs_" + legDir + "_" + legPose[frame];
        // A pose overrides the torso while the legs still follow the frame: back with pose reach
        // and frame 0 gives torso_back_reach over legs_front_idle.
        std::string torsoPart = "torso_" + dir + "_" + (pose.empty() ? legPose[frame] : pose);
        std::string lowerName = look.legs == "skirt" ? "skirt_" + dir : "";
        Paint(img, Need(legPart, at), 0, legsY, look, -1, at, adult ? -1 : 2);
        // Painted after the legs and one row higher, so the skirt covers their top and reaches up
        // under the torso, which comes next.
        if (!lowerName.empty()) Paint(img, Need(lowerName, at), 0, legsY - 1, look, -1, at);
        Paint(img, Need(torsoPart, at), 0, torsoY, look, adult ? 3 : -1, at);
        Paint(img, Need("head_" + dir, at), 0, headY, look, -1, at);
        Paint(img, Need("hair_" + look.style + "_" + dir, at), 0, headY - 2, look, -1, at);
        if (look.glasses && Find("glasses_" + dir)) Paint(img, Need("glasses_" + dir, at), 0, headY, look, -1, at);
        // The outline needs the complete figure, so it comes after the last part and before the
        // fading, which then covers the outline too.
        AutoOutline(img, look.outline);
        if (look.alpha < 1)
            for (auto& p : img.px) p.a = uint8_t(std::lround(p.a * look.alpha));
        return img;
    }

private:
    // A reference, not a copy: the map in BuildCharacters must outlive the builder.
    const std::map<std::string, Part>& parts;
    std::string file;
};

}  // namespace

void BuildCharacters(Library& lib, const std::string& path) {
    const std::string dir = DirName(path);
    auto parts = LoadTemplate(dir + "/template.tpl");
    Builder b(parts, path);
    PicturesFile(lib, dir + "/portrait.tpl", false, 4, "portraits");
    std::map<std::string, Line> people, outfits;
    Source src(path);
    auto lookFor = [&](const Line& l) {
        const std::string& who = l.Word(1, "character");
        if (!people.count(who)) l.Fail("no character '" + who + "' defined above");
        const Line* outfit = nullptr;
        if (l.Has("outfit")) {
            auto it = outfits.find(l.Str("outfit", ""));
            if (it == outfits.end()) l.Fail("no outfit '" + l.Str("outfit", "") + "' defined above");
            outfit = &it->second;
        }
        return MakeLook(lib, people.at(who), outfit, l);
    };
    while (src.Peek()) {
        const Line& l = src.Next();
        const std::string& kind = l.words.empty() ? std::string() : l.words[0];
        if (kind == "character") {
            l.Allow({"skin", "hair", "eyes", "style", "build", "glasses", "outline", "alpha", "glow", "kind"});
            people[l.Word(1, "name")] = l;
        } else if (kind == "outfit") {
            l.Allow({"top", "inner", "accent", "bottom", "shoes", "socks", "legs", "pattern"});
            outfits[l.Word(1, "name")] = l;
        } else if (kind == "walk") {
            // walk WHO outfit=O sheet=TEX names=prefix_{dir}[suffix]: one 4x3 sheet, three walks
            l.Allow({"outfit", "sheet", "names"});
            Look look = lookFor(l);
            Sheet s;
            s.name = l.Str("sheet", "");
            s.cellW = kCellW; s.cellH = kCellH; s.cols = 4; s.rows = 3; s.scale = 4;
            static const char* dirs[3] = {"front", "back", "side"};
            // The cells go in view by view, four each: front 0 to 3, back 4 to 7, side 8 to 11.
            // The animations below count on this order.
            for (const char* d : dirs)
                for (int f = 0; f < 4; ++f) s.cells.push_back(b.Cell(d, "", f, look, l));
            lib.Texture(s.name, AssembleSheet(s), 4, "characters", l, false, 4, 3);
            std::string names = l.Str("names", "");
            auto brace = names.find("{dir}");
            if (brace == std::string::npos) l.Fail("names= must contain {dir}");
            for (int r = 0; r < 3; ++r) {
                std::string n = names.substr(0, brace) + dirs[r] + names.substr(brace + 5);
                lib.Animation(n, s.name, 4, 3, r * 4, 4, true, l);
            }
        } else if (kind == "pull") {
            // pull WHO outfit=O sheet=TEX anim=NAME: reach up, take hold, pull back (one-shot)
            l.Allow({"outfit", "sheet", "anim"});
            Look look = lookFor(l);
            Sheet s;
            s.name = l.Str("sheet", "");
            s.cellW = kCellW; s.cellH = kCellH; s.cols = 4; s.rows = 1; s.scale = 4;
            static const char* poses[4] = {"idle", "reach", "hold", "pull"};
            // Frame 0 throughout keeps the legs standing, so the torso pose alone changes.
            for (const char* p : poses) s.cells.push_back(b.Cell("back", p, 0, look, l));
            lib.Texture(s.name, AssembleSheet(s), 4, "characters", l, false, 4, 1);
            lib.Animation(l.Str("anim", ""), s.name, 4, 1, 0, 4, false, l);
        } else if (kind == "dissolve") {
            // dissolve WHO outfit=O sheet=TEX anim=NAME frames=N [reverse]: the figure breaks
            // into drifting specks (reverse: gathers from them). One-shot; the first cell is whole
            // (reverse: empty) and the last empty (reverse: whole).
            l.Allow({"outfit", "sheet", "anim", "frames"});
            Look look = lookFor(l);
            bool reverse = std::find(l.words.begin(), l.words.end(), "reverse") != l.words.end();
            int n = l.Int("frames", 6);
            // With one frame the division by n - 1 below would be by zero.
            if (n < 2) l.Fail("a dissolve needs two frames or more");
            Image whole = b.Cell("front", "", 0, look, l);
            Sheet s;
            s.name = l.Str("sheet", "");
            s.cellW = kCellW; s.cellH = kCellH; s.cols = n; s.rows = 1; s.scale = 4;
            for (int f = 0; f < n; ++f) {
                // Progress from 0 to 1, run backwards for reverse. With six frames, frame 2 has t
                // = 0.4, or 0.6 in reverse.
                double t = double(reverse ? n - 1 - f : f) / (n - 1);
                Image cell(kCellW, kCellH);
                for (int y = 0; y < kCellH; ++y)
                    for (int x = 0; x < kCellW; ++x) {
                        Rgba p = whole.At(x, y);
                        if (!p.a) continue;
                        // gone from the top down a little faster, like smoke lifting
                        double h = Hash01(x, y, 7) * 0.8 + 0.2 * (1 - double(y) / kCellH);
                        // h is the moment at which this pixel goes. It depends on the position
                        // alone, so a pixel that has gone stays gone: with h = 0.5 and six frames
                        // it is whole at t = 0.4 and missing from t = 0.6 on.
                        if (h >= t) { cell.Over(x, y, p); continue; }
                        // Around a third of the vanished pixels leave a speck. The t < 1 test
                        // keeps the fully dissolved cell empty.
                        if (Hash01(x, y, 9) < 0.35 && t < 1) {
                            int rise = int(std::lround(t * 7 * (0.5 + Hash01(x, y, 11))));
                            Rgba wisp = look.roles.at('e');
                            wisp.a = uint8_t(160 * (1 - t));
                            cell.Over(x, y - rise, wisp);
                        }
                    }
                s.cells.push_back(cell);
            }
            lib.Texture(s.name, AssembleSheet(s), 4, "characters", l, false, n, 1);
            lib.Animation(l.Str("anim", ""), s.name, n, 1, 0, n, false, l);
        } else if (kind == "still") {
            // still WHO outfit=O name=TEX dir=front pose=idle: one standing picture
            // with emit=no it only serves pictures that stamp it (cast/NAME)
            l.Allow({"outfit", "name", "dir", "pose", "frame", "emit"});
            Look look = lookFor(l);
            Sheet s;
            s.name = l.Str("name", "");
            s.cellW = kCellW; s.cellH = kCellH; s.scale = 4;
            s.cells.push_back(b.Cell(l.Str("dir", "front"), l.Str("pose", ""), l.Int("frame", 0), look, l));
            if (l.Str("emit", "yes") == "yes") lib.Texture(s.name, AssembleSheet(s), 4, "characters", l);
            // The sheet is registered with or without a texture, under the stem of the character
            // file, so that stamp steps can use the figure.
            lib.AddSheet(Stem(path), std::make_unique<Sheet>(s), l);
        } else if (kind == "portrait") {
            // portrait WHO outfit=O name=TEX [plate="Name"] [panel=#colour]: 56x56 art, x4
            l.Allow({"outfit", "name", "plate", "panel", "mood"});
            Look look = lookFor(l);
            Vars vars = look.vars;
            vars["plate"] = l.Str("plate", "");
            vars["panel"] = l.Str("panel", "#3a3550");
            vars["mood"] = l.Str("mood", "calm");
            auto it = lib.pictureDefs.find("portrait");
            if (it == lib.pictureDefs.end()) l.Fail("portrait.tpl has no 'tile portrait'");
            // A copy of the definition, because the name and position are overwritten for this one
            // order and the next portrait needs the original.
            PictureDef def = it->second;
            def.header.words[1] = l.Str("name", "");
            def.header.file = l.file;
            def.header.number = l.number;
            EmitPicture(lib, "characters", def, Colours{}, vars, 4, "portraits");
        } else {
            l.Fail("expected character, outfit, walk, pull, still or portrait, not '" + kind + "'");
        }
    }
}

}  // namespace assetgen
