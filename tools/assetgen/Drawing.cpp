// Drawing: the picture steps. Format: see assets/README.md.
#include "Drawing.h"

#include <algorithm>
#include <cmath>

#include "Text.h"

namespace assetgen {
namespace {


// Runs the steps of a picture definition and paints them into an image. DrawDef finds a definition
// by name and gives it its own origin, clip and variables; Run takes its lines in order, fills in
// the variables, tests a 'when' and hands the line to Op, which carries out the step. The steps
// draw and map go back into DrawDef and a for loop goes back into Run, so pictures nest. They
// share vars, which DrawDef, map and for save and put back, so changes inside do not leak out.
// Later steps paint over earlier ones, so their order matters.
double Bayer(int x, int y) {
    static const int m[4][4] = {{0, 8, 2, 10}, {12, 4, 14, 6}, {3, 11, 1, 9}, {15, 7, 13, 5}};
    return (m[y & 3][x & 3] + 0.5) / 16.0;
}

// Gradient position t in [0, 1] to a colour; with bands, ordered dithering between bands.
Rgba Ramp(Rgba a, Rgba b, double t, int bands, int x, int y) {
    t = std::clamp(t, 0.0, 1.0);
    // The colour snaps to one of the given number of levels, and the threshold decides pixel by
    // pixel between two neighbours. With bands = 5 and t = 0.3, 1.2 plus the threshold floors to 1
    // or 2, so about four pixels in five get level 0.25 and the rest 0.5. With 0 or 1 bands the
    // gradient stays smooth, which also avoids dividing by zero.
    if (bands > 1) t = std::floor(t * (bands - 1) + Bayer(x, y)) / (bands - 1);
    return Mix(a, b, std::clamp(t, 0.0, 1.0));
}

// Narrows a rectangle (x, y, w, h in drawing coordinates) to the clip, so that a step with
// absurd sizes costs nothing instead of looping for ever.
void ClipArea(const Canvas& cv, int& x, int& y, int& w, int& h) {
    // The clip is in image pixels, so the offset is taken off before comparing. With ox = 10,
    // cv.x0 = 16 and a rectangle from x = 2 with w = 10, the result is x = 6 and w = 6 if the
    // right edge is free.
    long x0 = std::max<long>(x, cv.x0 - cv.ox), y0 = std::max<long>(y, cv.y0 - cv.oy);
    long x1 = std::min<long>(long(x) + w, cv.x1 - cv.ox), y1 = std::min<long>(long(y) + h, cv.y1 - cv.oy);
    x = int(x0);
    y = int(y0);
    w = int(std::max<long>(0, x1 - x0));
    h = int(std::max<long>(0, y1 - y0));
}

void FillRect(const Canvas& cv, int x, int y, int w, int h, Rgba c) {
    ClipArea(cv, x, y, w, h);
    for (int j = y; j < y + h; ++j)
        for (int i = x; i < x + w; ++i) cv.Put(i, j, c);
}

void FillEllipse(const Canvas& cv, double cx, double cy, double rx, double ry, Rgba c, double inner = -1,
                 bool erase = false) {
    int bx = int(std::floor(cx - rx)), by = int(std::floor(cy - ry));
    int bw = int(std::ceil(cx + rx)) - bx + 1, bh = int(std::ceil(cy + ry)) - by + 1;
    ClipArea(cv, bx, by, bw, bh);
    for (int y = by; y < by + bh; ++y)
        for (int x = bx; x < bx + bw; ++x) {
            double dx = (x + 0.5 - cx) / rx, dy = (y + 0.5 - cy) / ry, d = dx * dx + dy * dy;
            if (d > 1.0) continue;
            if (inner >= 0) {
                // The inner radius is the outer one less the thickness. The floor of 0.01 keeps
                // the division valid when the ring is as thick as the radius, and the shape is
                // then all but solid.
                double ix = (x + 0.5 - cx) / std::max(rx - inner, 0.01), iy = (y + 0.5 - cy) / std::max(ry - inner, 0.01);
                if (ix * ix + iy * iy <= 1.0) continue;
            }
            erase ? cv.Replace(x, y, Rgba{}) : cv.Put(x, y, c);
        }
}

void DrawLine(const Canvas& cv, double x0, double y0, double x1, double y1, Rgba c, int t) {
    // Below the cap, samples lie less than a pixel apart, so the line has no gaps. The cap applies
    // before the conversion to int, so a huge length cannot overflow it.
    int steps = int(std::min(8192.0, std::max(std::fabs(x1 - x0), std::fabs(y1 - y0)))) + 1;
    for (int s = 0; s <= steps; ++s) {
        double f = steps ? double(s) / steps : 0;
        int x = int(std::lround(x0 + (x1 - x0) * f)), y = int(std::lround(y0 + (y1 - y0) * f));
        FillRect(cv, x - (t - 1) / 2, y - (t - 1) / 2, t, t, c);
    }
}

// Fills row by row: finds where the edges cross the middle of the row, sorts the crossings and
// paints between the first and second, the third and fourth and so on. Concave shapes therefore
// work, and areas the outline covers twice stay empty.
void FillPoly(const Canvas& cv, const std::vector<std::pair<double, double>>& pts, Rgba c, bool erase = false) {
    double ymin = 1e9, ymax = -1e9;
    for (auto& p : pts) { ymin = std::min(ymin, p.second); ymax = std::max(ymax, p.second); }
    int top = std::max(int(std::floor(ymin)), cv.y0 - cv.oy), bottom = std::min(int(std::ceil(ymax)), cv.y1 - cv.oy);
    for (int y = top; y <= bottom; ++y) {
        double sy = y + 0.5;
        std::vector<double> xs;
        for (size_t i = 0; i < pts.size(); ++i) {
            auto a = pts[i], b = pts[(i + 1) % pts.size()];
            // One end must be at or above the row's middle and the other below it. Where the
            // outline passes through a corner right on it, that corner counts once, and a
            // horizontal edge is left out, which keeps the division below from being by zero.
            if ((a.second <= sy) != (b.second <= sy))
                xs.push_back(a.first + (sy - a.second) / (b.second - a.second) * (b.first - a.first));
        }
        std::sort(xs.begin(), xs.end());
        // A pixel is painted if its centre lies between the two crossings: 2.3 and 5.6 give x = 2
        // to 5.
        for (size_t i = 0; i + 1 < xs.size(); i += 2)
            for (int x = std::max(int(std::ceil(xs[i] - 0.5)), cv.x0 - cv.ox);
                 x < std::min(int(std::ceil(xs[i + 1] - 0.5)), cv.x1 - cv.ox); ++x)
                erase ? cv.Replace(x, y, Rgba{}) : cv.Put(x, y, c);
    }
}

}  // namespace

void Composer::DrawDef(const std::string& name, int x, int y, int frame, const Line& at, const Canvas& cv) {
    auto it = lib.pictureDefs.find(name);
    if (it == lib.pictureDefs.end()) at.Fail("no picture or tile '" + name + "' (missing 'use'?)");
    const PictureDef& def = it->second;
    auto [w, h] = def.header.Size("size", {0, 0});
    int frames = def.header.Int("frames", 1);
    Canvas sub = cv;
    sub.ox += x;
    sub.oy += y;
    // The new clip is the overlap of the caller's clip and this picture's own rectangle, so
    // nesting can only narrow it. For cv.ox = 10, x = 5 and w = 16 it spans at most 15 to 31.
    sub.x0 = std::max(cv.x0, sub.ox);
    sub.y0 = std::max(cv.y0, sub.oy);
    sub.x1 = std::min(cv.x1, sub.ox + w);
    sub.y1 = std::min(cv.y1, sub.oy + h);
    Vars saved = vars;
    vars["i"] = std::to_string(frame);
    vars["n"] = std::to_string(frames);
    // Runs from 0 on the first frame to 1 on the last: with 5 frames, frame 2 gives 0.5. A single
    // frame gets 0, which avoids dividing by zero.
    vars["t"] = std::to_string(frames > 1 ? double(frame) / (frames - 1) : 0.0);
    vars["w"] = std::to_string(w);
    vars["h"] = std::to_string(h);
    // The base picture goes underneath, so it is drawn first. It sets these variables to its own
    // size and frame count and puts them back before the steps here run.
    if (def.header.Has("like")) DrawDef(def.header.Str("like", ""), 0, 0, frame, def.header, sub);
    Run(def.ops, 0, def.ops.size(), sub);
    vars = saved;
}

void Composer::Run(const std::vector<Line>& ops, size_t begin, size_t end, const Canvas& cv) {
    for (size_t i = begin; i < end; ++i) {
        const Line& raw = ops[i];
        // Variables are filled in on the raw text just before the step runs, so a line in a loop
        // body sees the current value on each turn. The stored line stays as it was.
        Line l = TokeniseLine(raw.file, raw.number, Substitute(raw.raw, vars, raw));
        if (l.Has("when")) {
            bool on = Condition(l.Str("when", ""), l);
            l.params.erase("when");
            if (!on) {
                // a skipped 'for' skips its whole body
                if (l.words[0] == "for") {
                    int depth = 1;
                    while (depth && ++i < end) {
                        const std::string& w0 = ops[i].words.empty() ? "" : ops[i].words[0];
                        depth += w0 == "for" ? 1 : w0 == "endfor" ? -1 : 0;
                    }
                }
                // The key rows after a skipped map are not steps, so they must be jumped over too.
                if (l.words[0] == "map") i += size_t(Int(l, 4, "map rows"));
                continue;
            }
        }
        Op(l, ops, i, cv);
    }
}

// index is the position in ops. Steps that own further lines, map and for, move it forward, and
// Run goes on after the last line they took.
void Composer::Op(const Line& l, const std::vector<Line>& ops, size_t& index, const Canvas& cv) {
    const std::string& op = l.words[0];
    if (op == "fill") {
        FillRect(cv, -cv.ox, -cv.oy, cv.img->w, cv.img->h, Col(l, 1));
    } else if (op == "rect") {
        FillRect(cv, Int(l, 1, "x"), Int(l, 2, "y"), Int(l, 3, "w"), Int(l, 4, "h"), Col(l, 5));
    } else if (op == "frame") {
        int x = Int(l, 1, "x"), y = Int(l, 2, "y"), w = Int(l, 3, "w"), h = Int(l, 4, "h"), t = int(P(l, "t", 1));
        Rgba c = Col(l, 5);
        FillRect(cv, x, y, w, t, c);
        FillRect(cv, x, y + h - t, w, t, c);
        // The sides leave out the t rows at top and bottom, so that a translucent colour is not
        // laid twice on the corners.
        FillRect(cv, x, y + t, t, h - 2 * t, c);
        FillRect(cv, x + w - t, y + t, t, h - 2 * t, c);
    } else if (op == "round") {
        int x = Int(l, 1, "x"), y = Int(l, 2, "y"), w = Int(l, 3, "w"), h = Int(l, 4, "h");
        double r = Num(l, 5, "radius");
        Rgba c = Col(l, 6);
        for (int j = y; j < y + h; ++j)
            for (int i = x; i < x + w; ++i) {
                // (cx, cy) is the nearest point of the rectangle shrunk by r on each side; a pixel
                // is painted when its centre is within r of it. With x = y = 0 and r = 3, pixel
                // (0, 0) has a squared distance of 12.5, over 9, and stays out, while (1, 0) with
                // 8.5 is in.
                double cx = std::clamp(i + 0.5, x + r, x + w - r), cy = std::clamp(j + 0.5, y + r, y + h - r);
                double dx = i + 0.5 - cx, dy = j + 0.5 - cy;
                if (dx * dx + dy * dy <= r * r) cv.Put(i, j, c);
            }
    } else if (op == "ellipse") {
        FillEllipse(cv, Num(l, 1, "cx"), Num(l, 2, "cy"), Num(l, 3, "rx"), Num(l, 4, "ry"), Col(l, 5));
    } else if (op == "hole") {
        // hole CX CY RX RY: clears an ellipse (a crescent is a disc with a hole beside its centre)
        FillEllipse(cv, Num(l, 1, "cx"), Num(l, 2, "cy"), Num(l, 3, "rx"), Num(l, 4, "ry"), Rgba{}, -1, true);
    } else if (op == "ring") {
        FillEllipse(cv, Num(l, 1, "cx"), Num(l, 2, "cy"), Num(l, 3, "rx"), Num(l, 4, "ry"), Col(l, 5), P(l, "t", 1));
    } else if (op == "line") {
        DrawLine(cv, Num(l, 1, "x0"), Num(l, 2, "y0"), Num(l, 3, "x1"), Num(l, 4, "y1"), Col(l, 5), int(P(l, "t", 1)));
    } else if (op == "poly" || op == "cut") {
        // poly COLOUR x,y x,y ...; cut x,y x,y ... clears the area to transparent
        bool erase = op == "cut";
        std::vector<std::pair<double, double>> pts;
        for (size_t i = erase ? 1 : 2; i < l.words.size(); ++i) {
            auto comma = l.words[i].find(',');
            if (comma == std::string::npos) l.Fail("poly points are x,y");
            pts.push_back({Evaluate(l.words[i].substr(0, comma), l), Evaluate(l.words[i].substr(comma + 1), l)});
        }
        if (pts.size() < 3) l.Fail("poly needs three points or more");
        FillPoly(cv, pts, erase ? Rgba{} : Col(l, 1), erase);
    } else if (op == "vgrad" || op == "hgrad") {
        int x = Int(l, 1, "x"), y = Int(l, 2, "y"), w = Int(l, 3, "w"), h = Int(l, 4, "h");
        Rgba a = Col(l, 5), b = Col(l, 6);
        int bands = int(P(l, "bands", 0));
        const int gx = x, gy = y, gw = w, gh = h;   // the gradient spans the whole rectangle
        ClipArea(cv, x, y, w, h);
        for (int j = y; j < y + h; ++j)
            for (int i = x; i < x + w; ++i) {
                // Dividing by the size less one puts colour b exactly on the last row or column:
                // five rows give 0, 0.25, 0.5, 0.75 and 1. A single row takes colour a.
                double t = op == "vgrad" ? (gh > 1 ? double(j - gy) / (gh - 1) : 0) : (gw > 1 ? double(i - gx) / (gw - 1) : 0);
                cv.Put(i, j, Ramp(a, b, t, bands, i + cv.ox, j + cv.oy));
            }
    } else if (op == "rgrad") {
        double cx = Num(l, 1, "cx"), cy = Num(l, 2, "cy"), rx = Num(l, 3, "rx"), ry = Num(l, 4, "ry");
        Rgba a = Col(l, 5), b = Col(l, 6);
        int bands = int(P(l, "bands", 0));
        int bx = int(cx - rx), by = int(cy - ry), bw = int(cx + rx) - bx + 1, bh = int(cy + ry) - by + 1;
        ClipArea(cv, bx, by, bw, bh);
        for (int y = by; y < by + bh; ++y)
            for (int x = bx; x < bx + bw; ++x) {
                double dx = (x + 0.5 - cx) / rx, dy = (y + 0.5 - cy) / ry, d = std::sqrt(dx * dx + dy * dy);
                if (d <= 1.0) cv.Put(x, y, Ramp(a, b, d, bands, x + cv.ox, y + cv.oy));
            }
    } else if (op == "noise") {
        int x = Int(l, 1, "x"), y = Int(l, 2, "y"), w = Int(l, 3, "w"), h = Int(l, 4, "h");
        Rgba c = Col(l, 5);
        double p = P(l, "p", 0.1);
        uint32_t seed = uint32_t(P(l, "seed", 1));
        // on=1 speckles only what is already drawn (moss on a stone, not in the air around it)
        const bool onDrawn = P(l, "on", 0) != 0;
        ClipArea(cv, x, y, w, h);
        for (int j = y; j < y + h; ++j)
            for (int i = x; i < x + w; ++i)
                if (Hash01(i + cv.ox, j + cv.oy, seed) < p && (!onDrawn || cv.Get(i, j).a)) cv.Put(i, j, c);
    } else if (op == "planks" || op == "bricks") {
        // Rows of boards (or bricks) with darker seams, staggered joints and a little grain,
        // keyed to picture coordinates so neighbouring tiles continue the same boards.
        int x = Int(l, 1, "x"), y = Int(l, 2, "y"), w = Int(l, 3, "w"), h = Int(l, 4, "h");
        Rgba base = Col(l, 5), seam = Col(l, 6);
        int size = int(P(l, "size", op == "planks" ? 6 : 4));
        int length = int(P(l, "length", op == "planks" ? size * 5 : size * 2));
        bool vertical = l.Str("dir", "h") == "v";
        uint32_t seed = uint32_t(P(l, "seed", 7));
        double vary = P(l, "vary", 0.06);
        if (size < 1 || length < 1) l.Fail("size and length must be at least 1");
        ClipArea(cv, x, y, w, h);
        for (int j = y; j < y + h; ++j)
            for (int i = x; i < x + w; ++i) {
                int ax = i + cv.ox, ay = j + cv.oy;
                int along = vertical ? ay : ax, across = vertical ? ax : ay;
                int row = int(std::floor(double(across) / size));
                // Bricks shift every second row by half a length, 4 pixels for length 8. Planks
                // shift each row by a hashed amount, which looks irregular but is the same in
                // neighbouring tiles.
                int offset = op == "bricks" ? (row & 1) * length / 2 : int(Hash01(row, 0, seed) * length);
                int board = int(std::floor(double(along + offset) / length));
                // The first pixel of each row and of each board is seam. Adding the divisor before
                // the second % keeps the remainder from being negative left of or above the
                // origin: -1 with size 6 gives 5.
                bool seamLine = (across % size + size) % size == 0 || ((along + offset) % length + length) % length == 0;
                Rgba c = base;
                double v = (Hash01(row, board, seed + 1) - 0.5) * 2 * vary;
                c = Shade(c, v);
                if (op == "planks" && Hash01(ax / 3, ay, seed + 2) < 0.08) c = Shade(c, -0.08);
                cv.Put(i, j, seamLine ? seam : c);
            }
    } else if (op == "checker" || op == "stripes") {
        int x = Int(l, 1, "x"), y = Int(l, 2, "y"), w = Int(l, 3, "w"), h = Int(l, 4, "h");
        Rgba a = Col(l, 5), b = Col(l, 6);
        int size = std::max(1, int(P(l, "size", 4)));
        int gap = std::max(1, int(P(l, "gap", size)));
        bool vertical = l.Str("dir", "h") == "v";
        ClipArea(cv, x, y, w, h);
        for (int j = y; j < y + h; ++j)
            for (int i = x; i < x + w; ++i) {
                int ax = i + cv.ox, ay = j + cv.oy;
                bool second;
                if (op == "checker") second = ((ax / size) + (ay / size)) & 1;
                else second = ((vertical ? ax : ay) % (size + gap)) >= size;
                cv.Put(i, j, second ? b : a);
            }
    } else if (op == "block") {
        // A piece of furniture seen from above and a little in front: lit top, darker front.
        int x = Int(l, 1, "x"), y = Int(l, 2, "y"), w = Int(l, 3, "w"), top = Int(l, 4, "top"), front = Int(l, 5, "front");
        Rgba ct = Col(l, 6), cf = Col(l, 7);
        FillRect(cv, x, y, w, top, ct);
        FillRect(cv, x, y, w, 1, Shade(ct, 0.25));
        FillRect(cv, x, y + top, w, front, cf);
        FillRect(cv, x, y + top, w, 1, Shade(cf, 0.15));
        FillRect(cv, x, y + top + front - 1, w, 1, Shade(cf, -0.25));
    } else if (op == "stamp") {
        const Sheet& s = lib.GetSheet(l.Word(1, "sheet"), l);
        int cell = int(P(l, "cell", 0));
        if (cell < 0 || cell >= int(s.cells.size())) l.Fail("sheet has no cell " + std::to_string(cell));
        bool flip = std::find(l.words.begin(), l.words.end(), "flip") != l.words.end();
        const Image& img = s.cells[cell];
        int x = Int(l, 2, "x"), y = Int(l, 3, "y");
        double alpha = P(l, "alpha", 1);
        // scale= enlarges by nearest neighbour and may be fractional (a figure drawn a texel a
        // world unit at another picture's pixel size); yscale= sets the vertical factor apart.
        double kx = P(l, "scale", 1), ky = P(l, "yscale", kx);
        if (!(kx > 0 && kx <= 16 && ky > 0 && ky <= 16)) l.Fail("stamp scales must lie in (0, 16]");
        // clip=x,y,w,h keeps part of the cell (in cell pixels), e.g. a sitting figure's upper body
        int cx = 0, cy = 0, cw = img.w, ch = img.h;
        if (l.Has("clip")) {
            std::string c = l.Str("clip", "");
            std::vector<int> v;
            size_t st = 0;
            while (st <= c.size()) {
                size_t comma = c.find(',', st);
                if (comma == std::string::npos) comma = c.size();
                v.push_back(int(Evaluate(c.substr(st, comma - st), l)));
                st = comma + 1;
            }
            if (v.size() != 4) l.Fail("clip wants x,y,w,h");
            cx = v[0]; cy = v[1]; cw = v[2]; ch = v[3];
        }
        const int dw = int(std::lround(cw * kx)), dh = int(std::lround(ch * ky));
        for (int j = 0; j < dh; ++j)
            for (int i = 0; i < dw; ++i) {
                // Each target pixel looks up its source: with a factor of 1.5, targets 0 to 5 read
                // columns 0, 0, 1, 2, 2 and 3. Positions outside the cell, as from a clip that is
                // too large, are passed over.
                int sx = cx + int(i / kx), sy = cy + int(j / ky);
                if (!img.In(sx, sy)) continue;
                // Flip mirrors the whole cell, so a clip counts columns in the mirrored picture:
                // in a 16-wide cell, column 2 is read from 13.
                Rgba c = img.At(flip ? img.w - 1 - sx : sx, sy);
                c.a = uint8_t(c.a * std::clamp(alpha, 0.0, 1.0));
                cv.Put(x + i, y + j, c);
            }
    } else if (op == "draw") {
        DrawDef(l.Word(1, "picture"), Int(l, 2, "x"), Int(l, 3, "y"), int(P(l, "frame", 0)), l, cv);
    } else if (op == "text") {
        // text X Y SIZE FONT "string" COLOUR [align=left|center|right] [sharp]
        int x = Int(l, 1, "x"), y = Int(l, 2, "y"), size = Int(l, 3, "size");
        std::string path = FontPathByName(lib.assetsDir, l.Word(4, "font"), l);
        bool sharp = std::find(l.words.begin(), l.words.end(), "sharp") != l.words.end();
        Image t = RenderText(path, size, l.Word(5, "string"), Col(l, 6), sharp, l);
        std::string align = l.Str("align", "left");
        if (align == "center") x -= t.w / 2;
        else if (align == "right") x -= t.w;
        for (int j = 0; j < t.h; ++j)
            for (int i = 0; i < t.w; ++i) cv.Put(x + i, y + j, t.At(i, j));
    } else if (op == "outline") {
        // Outline and shadow work on the entire image and not only the clip, so they take in what
        // has been drawn so far around this picture too.
        Image& img = *cv.img;
        if (l.words.size() > 1) AutoOutline(img, 0, Col(l, 1), true);
        else AutoOutline(img, P(l, "darken", 0.55));
    } else if (op == "shadow") {
        Image& img = *cv.img;
        int dx = Int(l, 1, "dx"), dy = Int(l, 2, "dy");
        Rgba c = Col(l, 3);
        // The shadow is collected in a fresh image and the drawing laid over it, because a shadow
        // painted straight into img would cover the figure and cast shadows of its own.
        Image under(img.w, img.h);
        for (int y = 0; y < img.h; ++y)
            for (int x = 0; x < img.w; ++x)
                if (img.At(x, y).a > 0 && under.In(x + dx, y + dy)) under.At(x + dx, y + dy) = c;
        under.Blit(img, 0, 0);
        img = under;
    } else if (op == "grade") {
        // colour grading of everything drawn so far (inside the clip)
        double desat = P(l, "desat", 0), bright = P(l, "bright", 0), contrast = P(l, "contrast", 1);
        Rgba tint = l.Has("tint") ? lib.Colour(l.Str("tint", ""), colours, l) : Rgba{};
        Rgba mul = l.Has("mul") ? lib.Colour(l.Str("mul", ""), colours, l) : Rgba{255, 255, 255, 255};
        for (int y = cv.y0; y < cv.y1; ++y)
            for (int x = cv.x0; x < cv.x1; ++x) {
                Rgba& p = cv.img->At(x, y);
                if (!p.a) continue;
                double g = Luma(p) * 255;
                double ch[3] = {double(p.r), double(p.g), double(p.b)};
                const uint8_t m[3] = {mul.r, mul.g, mul.b};
                const uint8_t tc[3] = {tint.r, tint.g, tint.b};
                for (int k = 0; k < 3; ++k) {
                    double v = ch[k] + (g - ch[k]) * desat;
                    v = v * m[k] / 255.0;
                    v = v + (tc[k] - v) * (tint.a / 255.0);
                    // Contrast spreads values around the middle: 0.75 with contrast 1.2 becomes
                    // 0.8. The order matters, since brightness added before the contrast would be
                    // stretched too.
                    v = (v / 255.0 - 0.5) * contrast + 0.5 + bright;
                    ch[k] = std::clamp(v * 255.0, 0.0, 255.0);
                }
                p = {uint8_t(std::lround(ch[0])), uint8_t(std::lround(ch[1])), uint8_t(std::lround(ch[2])), p.a};
            }
    } else if (op == "vignette") {
        double amount = Num(l, 1, "amount");
        Rgba c = l.words.size() > 2 ? Col(l, 2) : Rgba{0, 0, 0, 255};
        int bands = int(P(l, "bands", 6));
        double w = cv.x1 - cv.x0, h = cv.y1 - cv.y0;
        for (int y = cv.y0; y < cv.y1; ++y)
            for (int x = cv.x0; x < cv.x1; ++x) {
                double dx = (x + 0.5 - cv.x0) / w * 2 - 1, dy = (y + 0.5 - cv.y0) / h * 2 - 1;
                // Scales the distance so that a corner is about 1 and the middle of an edge about
                // 0.71. With the next line the inner part up to 0.45 stays clear, the middle of an
                // edge gets about 0.47 and the corner the full effect.
                double d = std::sqrt(dx * dx + dy * dy) / 1.4142;
                double t = std::clamp((d - 0.45) / 0.55, 0.0, 1.0);
                t = bands > 1 ? std::floor(t * (bands - 1) + Bayer(x, y)) / (bands - 1) : t;
                Rgba s = c;
                s.a = uint8_t(std::clamp(t * amount, 0.0, 1.0) * c.a);
                cv.img->Over(x, y, s);
            }
    } else if (op == "map") {
        // map X Y TILE ROWS keys=A:tile,B:tile  followed by ROWS rows of keys
        int x = Int(l, 1, "x"), y = Int(l, 2, "y"), tile = Int(l, 3, "tile"), rows = Int(l, 4, "rows");
        std::map<char, std::string> keys;
        std::string spec = l.Str("keys", "");
        size_t start = 0;
        while (start < spec.size()) {
            size_t comma = spec.find(',', start);
            if (comma == std::string::npos) comma = spec.size();
            std::string pair = spec.substr(start, comma - start);
            if (pair.size() < 3 || pair[1] != ':') l.Fail("map keys are K:tile pairs separated by commas");
            keys[pair[0]] = pair.substr(2);
            start = comma + 1;
        }
        if (index + rows >= ops.size()) l.Fail("map has fewer rows than it says");
        for (int r = 0; r < rows; ++r) {
            const Line& row = ops[++index];
            // The raw row is used with its indentation cut off, so an empty cell at the start must
            // be written as a dot; a space further in counts as an empty column.
            std::string text = row.raw;
            auto first = text.find_first_not_of(" \t");
            text = first == std::string::npos ? "" : text.substr(first);
            for (size_t c = 0; c < text.size(); ++c) {
                char k = text[c];
                if (k == '.' || k == ' ' || k == '\r') continue;
                auto it = keys.find(k);
                if (it == keys.end()) Fail(row.file, row.number, std::string("map key '") + k + "' has no tile");
                Vars saved = vars;
                vars["tx"] = std::to_string(c);
                vars["ty"] = std::to_string(r);
                DrawDef(it->second, x + int(c) * tile, y + r * tile, 0, row, cv);
                vars = saved;
            }
        }
    } else if (op == "set") {
        // The value is worked out now and stored as text, and lasts until the enclosing loop or
        // picture puts vars back.
        vars[l.Word(1, "variable")] = std::to_string(Num(l, 2, "value"));
    } else if (op == "for") {
        // for VAR FROM TO ... endfor (inclusive)
        size_t bodyEnd = index, depth = 1;
        while (depth && ++bodyEnd < ops.size()) {
            const std::string w0 = ops[bodyEnd].words.empty() ? "" : ops[bodyEnd].words[0];
            if (w0 == "for") ++depth;
            if (w0 == "endfor") --depth;
        }
        if (depth) l.Fail("for without endfor");
        std::string var = l.Word(1, "loop variable");
        int from = Int(l, 2, "from"), to = Int(l, 3, "to");
        if (to - from > 10000) l.Fail("a loop of more than 10000 turns is surely a mistake");
        // Saved once for the loop and not per turn: a set in the body carries over to the next
        // turn and is gone after endfor.
        Vars saved = vars;
        for (int v = from; v <= to; ++v) {
            vars[var] = std::to_string(v);
            Run(ops, index + 1, bodyEnd, cv);
        }
        vars = saved;
        // Leaves index on the endfor, which Run then steps past, so an endfor that reaches the
        // branch below belongs to no loop.
        index = bodyEnd;
    } else if (op == "endfor") {
        l.Fail("endfor without for");
    } else {
        l.Fail("unknown drawing step '" + op + "'");
    }
}

}  // namespace assetgen
