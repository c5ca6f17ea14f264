// The worker-thread decoder reads every picture as the game's old reader (SOIL) did: the
// same pixels for both channel counts, the same refusals, and a header check that never
// vouches for a file the old reader refuses. Mipmaps keep the 2 x 2 box filter.
#include <SOIL/SOIL.h>
#include <gtest/gtest.h>
#include <json/reader.h>
#include <png.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "graphics/MipChain.h"
#include "graphics/PngDecoder.h"

namespace {

using Bytes = std::vector<unsigned char>;

Bytes ReadBytes(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  return Bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
}

void Append(png_structp png, png_bytep data, size_t count) {
  auto* out = static_cast<Bytes*>(png_get_io_ptr(png));
  out->insert(out->end(), data, data + count);
}
void NoFlush(png_structp) {}

// A 7 x 5 picture of every kind a file may hold; sample values vary by row and column,
// and the transparent colour (when keyed) is one of them.
struct Kind {
  const char* what;
  int depth;
  int colour;  // PNG colour type
  bool interlaced;
  bool keyed;  // tRNS: palette alphas, or one transparent grey / colour
};

Bytes Make(const Kind& k) {
  Bytes out;
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png_create_info_struct(png);
  png_set_write_fn(png, &out, Append, NoFlush);
  const int width = 7;
  const int height = 5;
  png_set_IHDR(png, info, width, height, k.depth, k.colour,
               k.interlaced ? PNG_INTERLACE_ADAM7 : PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
               PNG_FILTER_TYPE_DEFAULT);
  if (k.colour == PNG_COLOR_TYPE_PALETTE) {
    png_color palette[256];
    for (int i = 0; i < 256; ++i)
      palette[i] = {static_cast<png_byte>(i), static_cast<png_byte>(255 - i), static_cast<png_byte>(i * 7)};
    png_set_PLTE(png, info, palette, 1 << std::min(k.depth, 8));
    png_byte alphas[4] = {0, 60, 128, 200};
    if (k.keyed) png_set_tRNS(png, info, alphas, 4, nullptr);
  } else if (k.keyed) {
    png_color_16 key{};
    key.red = 3;  // the first sample of the first row
    key.green = 20;
    key.blue = 37;
    key.gray = 3;
    png_set_tRNS(png, info, nullptr, 0, &key);
  }
  png_write_info(png, info);
  static const int kChannels[7] = {1, 0, 3, 1, 2, 0, 4};
  const int rowBytes = (width * kChannels[k.colour] * k.depth + 7) / 8;
  Bytes row(static_cast<size_t>(rowBytes));
  const int passes = k.interlaced ? png_set_interlace_handling(png) : 1;
  for (int pass = 0; pass < passes; ++pass)
    for (int y = 0; y < height; ++y) {
      for (int b = 0; b < rowBytes; ++b) row[static_cast<size_t>(b)] = static_cast<unsigned char>(y * 31 + b * 17 + 3);
      png_write_row(png, row.data());
    }
  png_write_end(png, info);
  png_destroy_write_struct(&png, &info);
  return out;
}

// The old reader's verdict and pixels.
struct Read {
  bool ok = false;
  int width = 0;
  int height = 0;
  int channels = 0;  // in the file
  Bytes pixels;
};

Read OldReader(const Bytes& bytes, int wanted) {
  Read r;
  unsigned char* px = SOIL_load_image_from_memory(bytes.data(), static_cast<int>(bytes.size()),
                                                  &r.width, &r.height, &r.channels, wanted);
  if (!px) return r;
  r.ok = true;
  r.pixels.assign(px, px + static_cast<size_t>(r.width) * r.height * wanted);
  SOIL_free_image_data(px);
  return r;
}

void ExpectSameAsOldReader(const Bytes& bytes, const std::string& what) {
  for (int wanted : {3, 4}) {
    const Read old = OldReader(bytes, wanted);
    Bytes pixels;
    int width = 0;
    int height = 0;
    std::string error;
    const bool ok = PngDecoder::Decode(bytes, wanted, pixels, width, height, error);
    PngHeader header;
    const bool vouched = PngDecoder::Inspect(bytes, header);
    // The header check may doubt a good file (the old reader then decides), never pass a bad one.
    if (vouched) {
      EXPECT_TRUE(old.ok) << what << ": the header check passed a file the old reader refuses";
      EXPECT_EQ(header.channels, old.channels) << what;
    }
    // A file the header check doubts is read by the old reader itself.
    if (!old.ok || !vouched) continue;
    EXPECT_TRUE(ok) << what << " (" << wanted << " channels): " << error;
    if (ok) {
      EXPECT_EQ(width, old.width) << what;
      EXPECT_EQ(height, old.height) << what;
      EXPECT_TRUE(pixels == old.pixels) << what << " (" << wanted << " channels): pixels differ";
    }
  }
}

TEST(PictureDecode, EveryKindOfFileReadsAsTheOldReaderReadIt) {
  const Kind kinds[] = {
      {"grey", 8, PNG_COLOR_TYPE_GRAY, false, false},
      {"grey, one grey transparent", 8, PNG_COLOR_TYPE_GRAY, false, true},
      {"grey and alpha", 8, PNG_COLOR_TYPE_GRAY_ALPHA, false, false},
      {"colour", 8, PNG_COLOR_TYPE_RGB, false, false},
      {"colour, one colour transparent", 8, PNG_COLOR_TYPE_RGB, false, true},
      {"colour and alpha", 8, PNG_COLOR_TYPE_RGB_ALPHA, false, false},
      {"palette", 8, PNG_COLOR_TYPE_PALETTE, false, false},
      {"palette with alphas", 8, PNG_COLOR_TYPE_PALETTE, false, true},
      {"16-bit colour", 16, PNG_COLOR_TYPE_RGB, false, false},
      {"16-bit grey", 16, PNG_COLOR_TYPE_GRAY, false, false},
      {"4-bit palette", 4, PNG_COLOR_TYPE_PALETTE, false, false},
      {"1-bit grey", 1, PNG_COLOR_TYPE_GRAY, false, false},
      {"interlaced colour", 8, PNG_COLOR_TYPE_RGB, true, false},
      {"interlaced colour and alpha", 8, PNG_COLOR_TYPE_RGB_ALPHA, true, false},
  };
  for (const Kind& k : kinds) {
    const Bytes bytes = Make(k);
    ExpectSameAsOldReader(bytes, k.what);
    // Every 8-bit picture without interlacing goes to the worker-thread decoder.
    PngHeader header;
    if (k.depth == 8 && !k.interlaced) {
      EXPECT_TRUE(PngDecoder::Inspect(bytes, header)) << k.what;
    }
  }
}

TEST(PictureDecode, DamagedFilesAreNeverVouchedFor) {
  const Bytes good = Make({"colour", 8, PNG_COLOR_TYPE_RGB, false, false});
  struct Damage {
    const char* what;
    Bytes bytes;
  };
  std::vector<Damage> damages;
  for (size_t cut : {size_t{8}, size_t{20}, size_t{33}, good.size() / 2, good.size() - 12, good.size() - 1})
    damages.push_back({"cut short", Bytes(good.begin(), good.begin() + static_cast<std::ptrdiff_t>(cut))});
  const std::string words = "not a picture at all\n";
  Bytes text(words.begin(), words.end());
  damages.push_back({"text", text});
  Bytes zeroWidth = good;
  for (size_t i = 16; i < 20; ++i) zeroWidth.at(i) = 0;
  damages.push_back({"zero width", zeroWidth});
  Bytes badColour = good;
  badColour[25] = 5;
  damages.push_back({"colour type 5", badColour});
  Bytes unknownCritical = good;
  unknownCritical[37] = 'X';  // the first chunk after the header: 'IDAT' becomes 'XDAT'
  damages.push_back({"unknown critical chunk", unknownCritical});
  for (const Damage& d : damages) ExpectSameAsOldReader(d.bytes, d.what);
}

TEST(PictureDecode, EveryGamePictureDecodesToTheOldReadersPixels) {
  Json::Value list;
  std::ifstream file("data/TextureAnim.json");
  ASSERT_TRUE(Json::parseFromStream(Json::CharReaderBuilder(), file, &list, nullptr));
  int pictures = 0;
  for (const Json::Value& t : list["textures"]) {
    const Bytes bytes = ReadBytes("data/textures/" + t["path"].asString());
    const int wanted = t["rgba"].asBool() ? 4 : 3;
    const Read old = OldReader(bytes, wanted);
    ASSERT_TRUE(old.ok) << t["path"].asString();
    Bytes pixels;
    int width = 0;
    int height = 0;
    std::string error;
    ASSERT_TRUE(PngDecoder::Decode(bytes, wanted, pixels, width, height, error)) << error;
    EXPECT_TRUE(pixels == old.pixels) << t["path"].asString();
    PngHeader header;
    EXPECT_TRUE(PngDecoder::Inspect(bytes, header)) << t["path"].asString();
    ++pictures;
  }
  EXPECT_GT(pictures, 100);
}

// The mipmaps as the device always made them: the rounded mean of each 2 x 2 block,
// clamped at an odd edge, down to 1 x 1.
TEST(PictureDecode, MipmapsAreTheBoxFilterDownToOnePixel) {
  Bytes base = {10, 20, 30, 40, 50, 60,   //
                70, 80, 90, 100, 110, 120,  //
                130, 140, 150, 160, 170, 255};
  const std::vector<ImageLevel> levels = MipChain::Make(base, 3, 3, 2);  // 3 x 3, 2 channels
  ASSERT_EQ(levels.size(), 2u);
  EXPECT_EQ(levels[1].width, 1);
  EXPECT_EQ(levels[1].height, 1);
  // (10 + 30 + 70 + 90 + 2) / 4 and (20 + 40 + 80 + 100 + 2) / 4
  EXPECT_EQ(levels[1].pixels, (Bytes{50, 60}));
  const std::vector<ImageLevel> wide = MipChain::Make(Bytes(5 * 1 * 3, 9), 5, 1, 3);
  ASSERT_EQ(wide.size(), 3u);  // 5x1, 2x1, 1x1
  EXPECT_EQ(wide[1].width, 2);
  EXPECT_EQ(wide[2].width, 1);
  EXPECT_EQ(wide[2].pixels, (Bytes{9, 9, 9}));
}

}  // namespace
