// Pictures: composed images (furniture, clue icons, interface, logos, rooms) described as
// drawing steps (Drawing.h). Steps take $variables and arithmetic, so one description can draw
// every frame of an animation, every tile of a room map, or a room again in another palette.
// This file reads the pictures and rooms sources and emits their textures and animations.
#include <algorithm>
#include <cmath>
#include <filesystem>

#include "Drawing.h"

namespace assetgen {

// Draws one frame of a picture definition onto a fresh art-size image.
Image RenderPicture(Library& lib, const PictureDef& def, const Colours& colours, const Vars& extra, int frame) {
    auto [w, h] = def.header.Size("size", {0, 0});
    Image img(w, h);
    Composer c(lib, colours, extra);
    Canvas cv{&img, 0, 0, 0, 0, w, h};
    int frames = def.header.Int("frames", 1);
    c.vars["i"] = std::to_string(frame);
    c.vars["n"] = std::to_string(frames);
    // Runs from 0 to 1 with both ends included: five frames give 0, 0.25, 0.5, 0.75 and 1. A
    // single frame gets 0, which also avoids dividing by zero.
    c.vars["t"] = std::to_string(frames > 1 ? double(frame) / (frames - 1) : 0.0);
    c.vars["w"] = std::to_string(w);
    c.vars["h"] = std::to_string(h);
    if (def.header.Has("like")) {
        // The base picture must have been read earlier in the run, from this file or another.
        auto it = lib.pictureDefs.find(def.header.Str("like", ""));
        if (it == lib.pictureDefs.end()) def.header.Fail("no picture '" + def.header.Str("like", "") + "' to start from");
        // The base is drawn again with this call's colours, variables and frame, so it follows a
        // change of palette. It goes in before the picture's own steps, which then draw over it,
        // and it may itself start from another picture.
        Image base = RenderPicture(lib, it->second, colours, extra, frame);
        img.Copy(base, 0, 0);
    }
    c.Run(def.ops, 0, def.ops.size(), cv);
    // Comes last, so the outline takes in the base picture and all steps together.
    if (def.header.Has("outline")) AutoOutline(img, def.header.Num("outline", 0.5));
    return img;
}

// Emits a rendered picture: all frames on one sheet, gutters and enlargement as the header says.
void EmitPicture(Library& lib, const std::string& file, const PictureDef& def, const Colours& colours,
                 const Vars& extra, int defaultScale, const std::string& defaultCategory) {
    const Line& h = def.header;
    auto sheet = std::make_unique<Sheet>();
    sheet->name = h.Word(1, "picture name");
    auto [w, hh] = h.Size("size", {0, 0});
    sheet->cellW = w;
    sheet->cellH = hh;
    int frames = h.Int("frames", 1);
    if (frames < 1 || frames > 256) h.Fail("frames must be between 1 and 256");
    // Without grid= the frames form a single row.
    auto [cols, rows] = h.Size("grid", {frames, 1});
    // More cells than frames are allowed: 6 frames in a 4x2 grid leave two, which are filled with
    // blank images below so that the sheet is complete.
    if (cols * rows < frames) h.Fail("grid is too small for the frames");
    sheet->cols = cols;
    sheet->rows = rows;
    sheet->scale = h.Int("scale", defaultScale);
    if (sheet->scale < 1 || sheet->scale > 8) h.Fail("scale must be between 1 and 8");
    if (long(w) * cols * sheet->scale > 8192 || long(hh) * rows * sheet->scale > 8192)
        h.Fail("the texture would be larger than 8192 texels on a side");
    sheet->category = h.Str("category", defaultCategory);
    // The default follows the scale of the kind of file, not a scale= on the picture: files read
    // with 4 get a clear gutter, those read with 2, such as rooms, get none.
    std::string gutter = h.Str("gutter", defaultScale == 4 ? "clear" : "none");
    sheet->edgeGutter = gutter == "edge";
    for (int f = 0; f < frames; ++f) sheet->cells.push_back(RenderPicture(lib, def, colours, extra, f));
    while (int(sheet->cells.size()) < cols * rows) sheet->cells.emplace_back(w, hh);
    Image out;
    if (gutter == "none") {
        // Without a gutter only the first cell is enlarged and written, so further frames would be
        // lost.
        if (frames != 1) h.Fail("a picture without gutter must have one frame");
        out = Upscale(sheet->cells[0], sheet->scale);
        if (out.AnyTranslucent()) BleedTransparent(out);
    } else {
        out = AssembleSheet(*sheet);
    }
    // With emit=false the texture is not listed, but the sheet is still added below, so other
    // pictures can use it.
    if (h.Str("emit", "true") == "true")
        lib.Texture(sheet->name, out, sheet->scale, sheet->category, h, sheet->edgeGutter, cols, rows);
    // anim=NAME:start:count[:loop] registers animations over the frames
    std::string anims = h.Str("anim", "");
    size_t start = 0;
    // Takes one animation per comma. "walk:0:4:loop,idle:4:1" gives walk over cells 0 to 3,
    // looping, and then idle on cell 4. An empty text skips the loop.
    while (start < anims.size()) {
        size_t comma = anims.find(',', start);
        if (comma == std::string::npos) comma = anims.size();
        std::string spec = anims.substr(start, comma - start);
        std::vector<std::string> parts;
        size_t s = 0;
        // Running up to and including the length keeps an empty last field, so "a:" splits into
        // "a" and an empty text.
        while (s <= spec.size()) {
            size_t c = spec.find(':', s);
            if (c == std::string::npos) c = spec.size();
            parts.push_back(spec.substr(s, c - s));
            s = c + 1;
        }
        if (parts.size() < 3) h.Fail("anim= wants NAME:start:count[:loop]");
        lib.Animation(parts[0], sheet->name, cols, rows, int(ParseNumber(h, parts[1], "start")),
                      int(ParseNumber(h, parts[2], "count")), parts.size() > 3 && parts[3] == "loop", h);
        start = comma + 1;
    }
    std::string name = sheet->name;
    // The first sheet under a bare name stays. AddSheet would otherwise point the bare name at the
    // new one, or fail if both came from the same file.
    if (!lib.GetSheetIfAny(name)) lib.AddSheet(file, std::move(sheet), h);
}

void PicturesFile(Library& lib, const std::string& path, bool emit, int defaultScale, const std::string& defaultCategory) {
    Source src(path);
    const std::string file = Stem(path);
    // Belongs to this one reading of the file. A file brought in by use starts without palettes
    // and needs its own palette line.
    Colours colours;
    while (src.Peek()) {
        const Line& l = src.Next();
        // The choice yields a new string, which the reference keeps alive, so kind still holds its
        // text after src.Next() has moved on to the steps.
        const std::string& kind = l.words.empty() ? std::string() : l.words[0];
        if (kind == "palette") {
            // A palette line replaces the earlier set for the pictures after it. Lookup goes from
            // last to first, so with "palette base night" the colours of night win over those of
            // base.
            colours.chain.clear();
            for (size_t i = 1; i < l.words.size(); ++i) colours.chain.push_back(&lib.GetPalette(l.words[i], l));
        } else if (kind == "use") {
            // use NAME: the definitions of pictures/NAME.txt or rooms/NAME.txt become drawable here
            std::string name = l.Word(1, "file");
            if (lib.usedPictureFiles[name]) continue;
            // Set before the file is read, so two files that use each other do not recurse without
            // end.
            lib.usedPictureFiles[name] = true;
            // The folder pictures is tried before rooms, and the record holds only the name, so
            // files of the same name in both folders count as one.
            std::string p1 = lib.assetsDir + "/pictures/" + name + ".txt", p2 = lib.assetsDir + "/rooms/" + name + ".txt";
            if (std::filesystem::exists(p1)) PicturesFile(lib, p1, false, 4, name);
            else if (std::filesystem::exists(p2)) PicturesFile(lib, p2, false, 2, name);
            else l.Fail("no pictures or rooms file '" + name + "'");
        } else if (kind == "picture" || kind == "tile") {
            l.Allow({"size", "scale", "category", "frames", "grid", "gutter", "outline", "like", "anim", "emit"});
            // Holds copies of the header and the steps, since the definition is drawn again long
            // after this source is closed.
            PictureDef def{l, {}};
            l.Size("size", {0, 0});
            if (!l.Has("size")) l.Fail("size=WxH is required");
            // The steps are only collected here; RenderPicture runs them, once for each frame.
            for (;;) {
                if (!src.Peek()) l.Fail("no 'end' for this " + kind);
                const Line& op = src.Next();
                if (!op.words.empty() && op.words[0] == "end") break;
                def.ops.push_back(op);
            }
            std::string name = l.Word(1, "name");
            if (lib.pictureDefs.count(name)) {
                // This can happen because GetSheet and use keep separate records of the files they
                // have read. The block has been consumed up to its end, so reading goes on with
                // the next line after it.
                if (lib.pictureDefs[name].header.file == path) continue;   // same file read again
                l.Fail("'" + name + "' is also defined at " + lib.pictureDefs[name].header.file + ":" +
                       std::to_string(lib.pictureDefs[name].header.number));
            }
            // Stored before drawing, and for both kinds. A tile stops here, without a sheet or
            // texture of its own.
            lib.pictureDefs[name] = def;
            if (kind == "picture") {
                if (emit) EmitPicture(lib, file, def, colours, {}, defaultScale, defaultCategory);
                else {
                    // keep a rendered copy for stamp
                    PictureDef copy = def;
                    // Changed on a copy, so the stored definition keeps its real header. The anim
                    // entry goes too, because its animations would name a texture that is not
                    // listed.
                    copy.header.params["emit"] = "false";
                    copy.header.params.erase("anim");
                    EmitPicture(lib, file, copy, colours, {}, defaultScale, defaultCategory);
                }
            }
        } else {
            l.Fail("expected palette, use, picture or tile, not '" + kind + "'");
        }
    }
}

void BuildPictures(Library& lib, const std::string& path) {
    // A file that is built directly counts as used, so when a file it uses points back to it, it
    // is not read again.
    lib.usedPictureFiles[Stem(path)] = true;
    PicturesFile(lib, path, true, 4, Stem(path));
}

void BuildRooms(Library& lib, const std::string& path) {
    lib.usedPictureFiles[Stem(path)] = true;
    // The scale of 2 also makes no gutter the default for rooms, and rooms share one category
    // where pictures take the name of their file.
    PicturesFile(lib, path, true, 2, "rooms");
}

}  // namespace assetgen
