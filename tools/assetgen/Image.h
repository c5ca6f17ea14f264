// Image: the RGBA raster every picture is drawn into, its colour helpers and PNG files.
// Pictures are drawn at art size and enlarged by whole factors only (nearest neighbour).
#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace assetgen {

struct Rgba {
    uint8_t r = 0, g = 0, b = 0, a = 0;
    bool operator==(const Rgba&) const = default;
};

// "#rrggbb" or "#rrggbbaa"; false when the text is not a colour.
bool ParseHexColour(const std::string& text, Rgba& out);
Rgba Mix(Rgba a, Rgba b, double t);            // t = 0 gives a, 1 gives b (alpha too)
Rgba Shade(Rgba c, double amount);             // amount < 0 darkens toward cool, > 0 lightens toward warm
Rgba WithAlpha(Rgba c, double alpha01);
double Luma(Rgba c);                           // 0..1

struct Image {
    int w = 0, h = 0;
    std::vector<Rgba> px;

    Image() = default;
    Image(int width, int height, Rgba fill = {}) : w(width), h(height), px(size_t(width) * height, fill) {}
    bool In(int x, int y) const { return x >= 0 && y >= 0 && x < w && y < h; }
    Rgba& At(int x, int y) { return px[size_t(y) * w + x]; }
    const Rgba& At(int x, int y) const { return px[size_t(y) * w + x]; }
    void Set(int x, int y, Rgba c) { if (In(x, y)) At(x, y) = c; }
    void Over(int x, int y, Rgba c);                                  // alpha-composite one pixel
    void Blit(const Image& src, int dx, int dy, bool flipX = false);  // composite src over this
    void Copy(const Image& src, int dx, int dy);                      // replace, no blending
    Image Crop(int x, int y, int cw, int ch) const;
    Image FlippedX() const;
    bool AnyTranslucent() const;
};

Image Upscale(const Image& art, int factor);
// Transparent texels take the colour of their nearest visible texel (alpha stays 0), so
// linear filtering at sprite edges does not drag in black.
void BleedTransparent(Image& img);
// Adds a dark outline around the visible shape (one pixel, 4-neighbourhood), coloured as
// a darkened copy of the neighbouring pixel.
void AutoOutline(Image& img, double darken, Rgba fixed = {}, bool useFixed = false);

// 8-bit, non-interlaced; colour type 6 when any texel is translucent, else 2. Returns true for RGBA.
bool WritePng(const std::string& path, const Image& img);
bool ReadPng(const std::string& path, Image& out);

// Seeded generator so every machine draws and plays the same noise.
class Random {
public:
    explicit Random(uint64_t seed) : state(seed * 0x9E3779B97F4A7C15ull + 0x632BE59BD9B4E019ull) {}
    uint64_t Next() {
        uint64_t z = (state += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    double Unit() { return double(Next() >> 11) * (1.0 / 9007199254740992.0); }   // [0, 1)
    double Range(double lo, double hi) { return lo + (hi - lo) * Unit(); }
    int Int(int lo, int hi) { return lo + int(Next() % uint64_t(hi - lo + 1)); }  // inclusive
private:
    uint64_t state;
};

// Stable per-position noise in [0, 1): the same (x, y, seed) gives the same value anywhere.
double Hash01(int x, int y, uint32_t seed);

}  // namespace assetgen
