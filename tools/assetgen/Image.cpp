// Image: raster operations, colour arithmetic and the PNG writer and reader (libpng).
#include "Image.h"

#include <png.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <deque>

namespace assetgen {

// Returns -1 for a character that is no hex digit, which ParseHexColour uses to reject the text.
static int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

bool ParseHexColour(const std::string& t, Rgba& out) {
    if ((t.size() != 7 && t.size() != 9) || t[0] != '#') return false;
    int v[4] = {0, 0, 0, 255};
    // i steps over digit pairs, offset by one for the '#': i=2 reads characters 3 and 4 into v[1].
    // Seven characters fill three channels and leave alpha at its preset 255. On failure out is
    // left untouched.
    for (size_t i = 0; i + 1 < t.size(); i += 2) {
        int hi = HexDigit(t[i + 1]), lo = HexDigit(t[i + 2]);
        if (hi < 0 || lo < 0) return false;
        v[i / 2] = hi * 16 + lo;
    }
    out = {uint8_t(v[0]), uint8_t(v[1]), uint8_t(v[2]), uint8_t(v[3])};
    return true;
}

static uint8_t Clamp8(double v) { return uint8_t(std::clamp(std::lround(v), 0L, 255L)); }

// Going from 100 to 200 with t = 0.25 gives 125. A t outside 0..1 extrapolates, and Clamp8 keeps
// each channel within a byte.
Rgba Mix(Rgba a, Rgba b, double t) {
    return {Clamp8(a.r + (b.r - a.r) * t), Clamp8(a.g + (b.g - a.g) * t), Clamp8(a.b + (b.b - a.b) * t),
            Clamp8(a.a + (b.a - a.a) * t)};
}

Rgba Shade(Rgba c, double amount) {
    // Shadows lean toward a cool violet and lights toward a warm cream, the usual pixel-art trick
    // that keeps shaded areas from looking muddy.
    Rgba toward = amount < 0 ? Rgba{28, 22, 58, c.a} : Rgba{255, 246, 214, c.a};
    // Both targets carry the alpha of c, so mixing changes only the colour. A red of 200 with
    // amount -0.5 becomes 114, halfway to 28.
    return Mix(c, toward, std::fabs(amount));
}

// Replaces the alpha and does not scale the old one; 0.5 becomes 128.
Rgba WithAlpha(Rgba c, double a) { c.a = Clamp8(a * 255.0); return c; }

double Luma(Rgba c) { return (0.299 * c.r + 0.587 * c.g + 0.114 * c.b) / 255.0; }

void Image::Over(int x, int y, Rgba c) {
    if (!In(x, y) || c.a == 0) return;
    Rgba& d = At(x, y);
    // An opaque source or an empty destination needs no blending. Together with the early return
    // above, this also keeps oa above zero for the division below.
    if (c.a == 255 || d.a == 0) { d = c; return; }
    double sa = c.a / 255.0, da = d.a / 255.0;
    double oa = sa + da * (1 - sa);
    // Colours are stored without premultiplied alpha, so each is weighted by its coverage and
    // divided by the combined one. White at alpha 128 over opaque black gives 128 in each colour
    // and alpha 255.
    auto ch = [&](uint8_t s, uint8_t dd) { return Clamp8((s * sa + dd * da * (1 - sa)) / oa); };
    d = {ch(c.r, d.r), ch(c.g, d.g), ch(c.b, d.b), Clamp8(oa * 255)};
}

void Image::Blit(const Image& src, int dx, int dy, bool flipX) {
    for (int y = 0; y < src.h; ++y)
        for (int x = 0; x < src.w; ++x) Over(dx + x, dy + y, src.At(flipX ? src.w - 1 - x : x, y));
}

// Transparent source texels overwrite too, unlike in Blit; Set drops whatever falls outside.
void Image::Copy(const Image& src, int dx, int dy) {
    for (int y = 0; y < src.h; ++y)
        for (int x = 0; x < src.w; ++x) Set(dx + x, dy + y, src.At(x, y));
}

// The rectangle may reach past the image; texels out there stay transparent.
Image Image::Crop(int x0, int y0, int cw, int ch) const {
    Image out(cw, ch);
    for (int y = 0; y < ch; ++y)
        for (int x = 0; x < cw; ++x)
            if (In(x0 + x, y0 + y)) out.At(x, y) = At(x0 + x, y0 + y);
    return out;
}

Image Image::FlippedX() const {
    Image out(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) out.At(x, y) = At(w - 1 - x, y);
    return out;
}

// Fully transparent texels count as well, so a cut-out sprite is written with an alpha channel.
bool Image::AnyTranslucent() const {
    return std::any_of(px.begin(), px.end(), [](const Rgba& p) { return p.a != 255; });
}

Image Upscale(const Image& art, int f) {
    Image out(art.w * f, art.h * f);
    for (int y = 0; y < out.h; ++y)
        for (int x = 0; x < out.w; ++x) out.At(x, y) = art.At(x / f, y / f);
    // Integer division repeats each texel: with f = 3, columns 0 to 2 read art column 0 and
    // columns 3 to 5 read column 1.
    return out;
}

void BleedTransparent(Image& img) {
    // Breadth-first from every visible texel at once: each transparent texel is reached first
    // from (one of) its nearest visible texels and takes that colour.
    std::vector<char> done(img.px.size(), 0);
    std::deque<int> queue;
    for (size_t i = 0; i < img.px.size(); ++i)
        if (img.px[i].a > 0) { done[i] = 1; queue.push_back(int(i)); }
    // With nothing visible there is no colour to spread, so hidden colours are cleared to zero.
    if (queue.empty()) {
        for (auto& p : img.px) p = {0, 0, 0, 0};
        return;
    }
    const int dx[4] = {1, -1, 0, 0}, dy[4] = {0, 0, 1, -1};
    while (!queue.empty()) {
        int i = queue.front();
        queue.pop_front();
        int x = i % img.w, y = i / img.w;
        for (int k = 0; k < 4; ++k) {
            int nx = x + dx[k], ny = y + dy[k];
            if (!img.In(nx, ny)) continue;
            int j = ny * img.w + nx;
            if (done[j]) continue;
            // Marked when queued, not when taken out, so no texel enters the queue twice or has
            // its colour replaced by a later neighbour.
            done[j] = 1;
            Rgba c = img.px[i];
            c.a = 0;
            img.px[j] = c;
            queue.push_back(j);
        }
    }
}

void AutoOutline(Image& img, double darken, Rgba fixed, bool useFixed) {
    // Neighbours are read from this copy; reading img would take fresh outline pixels for the
    // shape and let the outline grow.
    Image src = img;
    const int dx[4] = {1, -1, 0, 0}, dy[4] = {0, 0, 1, -1};
    for (int y = 0; y < img.h; ++y)
        for (int x = 0; x < img.w; ++x) {
            if (src.At(x, y).a != 0) continue;
            for (int k = 0; k < 4; ++k) {
                int nx = x + dx[k], ny = y + dy[k];
                // Neighbours below half alpha cast no outline. The first solid one in the order
                // right, left, down, up sets the colour.
                if (!src.In(nx, ny) || src.At(nx, ny).a < 128) continue;
                Rgba c = useFixed ? fixed : Shade(src.At(nx, ny), -darken);
                c.a = 255;
                img.At(x, y) = c;
                break;
            }
        }
}

bool WritePng(const std::string& path, const Image& img) {
    bool rgba = img.AnyTranslucent();
    FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) return rgba;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    // libpng reports errors by jumping back to this point, so the structures and the file are
    // released here.
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        std::fclose(f);
        return rgba;
    }
    png_init_io(png, f);
    png_set_IHDR(png, info, img.w, img.h, 8, rgba ? PNG_COLOR_TYPE_RGB_ALPHA : PNG_COLOR_TYPE_RGB,
                 PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_set_compression_level(png, 6);
    png_write_info(png, info);
    int channels = rgba ? 4 : 3;
    std::vector<png_byte> row(size_t(img.w) * channels);
    for (int y = 0; y < img.h; ++y) {
        for (int x = 0; x < img.w; ++x) {
            const Rgba& p = img.At(x, y);
            // A texel takes 3 or 4 bytes in the row, so the alpha byte may be stored only when
            // rgba is set.
            png_byte* o = &row[size_t(x) * channels];
            o[0] = p.r; o[1] = p.g; o[2] = p.b;
            if (rgba) o[3] = p.a;
        }
        png_write_row(png, row.data());
    }
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    std::fclose(f);
    return rgba;
}

bool ReadPng(const std::string& path, Image& out) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&image, path.c_str())) return false;
    // Asks libpng to convert the file's pixel format to four 8-bit channels, matching the layout
    // of Rgba, so the rows are decoded straight into px. The row stride of 0 passed below means
    // tightly packed rows.
    image.format = PNG_FORMAT_RGBA;
    out = Image(int(image.width), int(image.height));
    bool ok = png_image_finish_read(&image, nullptr, out.px.data(), 0, nullptr);
    png_image_free(&image);
    return ok;
}

double Hash01(int x, int y, uint32_t seed) {
    // Casting to unsigned gives negative coordinates a well-defined wrapped value. The shifts and
    // multiplications then stir the bits, so that neighbouring positions get unrelated results.
    uint64_t h = uint64_t(uint32_t(x)) * 0x9E3779B1u ^ uint64_t(uint32_t(y)) * 0x85EBCA77u ^ seed * 0xC2B2AE3Du;
    h ^= h >> 15; h *= 0x2C1B3C6Du; h ^= h >> 12; h *= 0x297A2D39u; h ^= h >> 15;
    // Keeps the low 24 bits and divides by 2^24, so the largest result is 16777215/16777216, just
    // below 1.
    return double(h & 0xFFFFFF) / double(0x1000000);
}

}  // namespace assetgen
