// Drawing: the steps of picture sources (shapes, patterns, gradients, stamps, text, grading)
// run onto a canvas. A Composer runs a list of steps with its variables; pictures, tiles and
// map cells are all drawn through it.
#pragma once
#include <cmath>
#include <vector>

#include "Expr.h"
#include "Library.h"

namespace assetgen {

struct Canvas {
    Image* img = nullptr;
    int ox = 0, oy = 0;            // drawing origin inside img
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;   // clip rectangle in img coordinates (end exclusive)
    bool In(int x, int y) const { x += ox; y += oy; return x >= x0 && y >= y0 && x < x1 && y < y1; }
    void Put(int x, int y, Rgba c) const { if (In(x, y)) img->Over(x + ox, y + oy, c); }
    void Replace(int x, int y, Rgba c) const { if (In(x, y)) img->At(x + ox, y + oy) = c; }
    Rgba Get(int x, int y) const { return In(x, y) ? img->At(x + ox, y + oy) : Rgba{}; }
};

class Composer {
public:
    Composer(Library& l, const Colours& c, Vars v) : lib(l), colours(c), vars(std::move(v)) {}
    void Run(const std::vector<Line>& ops, size_t begin, size_t end, const Canvas& cv);
    Library& lib;
    const Colours& colours;
    Vars vars;

private:
    double Num(const Line& l, size_t i, const char* what) { return Evaluate(l.Word(i, what), l); }
    int Int(const Line& l, size_t i, const char* what) { return int(std::lround(Num(l, i, what))); }
    double P(const Line& l, const char* key, double fallback) {
        return l.Has(key) ? Evaluate(l.Str(key, ""), l) : fallback;
    }
    Rgba Col(const Line& l, size_t i) { return lib.Colour(l.Word(i, "colour"), colours, l); }
    void Op(const Line& l, const std::vector<Line>& ops, size_t& index, const Canvas& cv);
    void DrawDef(const std::string& name, int x, int y, int frame, const Line& at, const Canvas& cv);
};

}  // namespace assetgen
