// libpng with the transforms that give the game's reading rules.
#include "graphics/PngDecoder.h"

#include <png.h>

#include <algorithm>
#include <csetjmp>
#include <cstring>

namespace {

// Checks PNG bytes held in memory and turns them into packed rows through libpng. Inspect walks
// the chunks itself, without libpng. Decode creates the libpng state and hands it to ReadImage,
// which has Transforms choose the output layout and then reads the rows. One Reader links the
// callbacks: ReadBytes advances its position, and OnError leaves the message in it before jumping
// back into ReadImage. Decode then frees the state on either outcome.
constexpr unsigned char kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};

// Each byte is widened to 32 bits before its shift, so a top byte of 0x80 or more does not land in
// an int's sign bit. Bytes 00 00 01 02 give 258.
uint32_t BigEndian(const unsigned char* p) {
  return (uint32_t{p[0]} << 24) | (uint32_t{p[1]} << 16) | (uint32_t{p[2]} << 8) | uint32_t{p[3]};
}

bool IsType(const unsigned char* type, const char* name) { return std::memcmp(type, name, 4) == 0; }

struct Reader {
  const std::vector<unsigned char>* bytes;
  // Starts past the signature and must agree with the count given to png_set_sig_bytes, or libpng
  // would take the wrong bytes for the first chunk.
  size_t at = 8;
  std::string error;
};

void ReadBytes(png_structp png, png_bytep out, size_t count) {
  auto* r = static_cast<Reader*>(png_get_io_ptr(png));
  // png_error does not return, so the copy below runs only when all count bytes are there.
  if (r->at + count > r->bytes->size()) png_error(png, "the file ends inside a chunk");
  std::memcpy(out, r->bytes->data() + r->at, count);
  r->at += count;
}

void OnError(png_structp png, png_const_charp message) {
  static_cast<Reader*>(png_get_error_ptr(png))->error = message;
  // libpng forbids an error handler to return. The message is stored first, because after the jump
  // ReadImage can only answer false.
  png_longjmp(png, 1);
}

// Given to libpng in place of its default handler, which would print warnings to stderr.
void OnWarning(png_structp, png_const_charp) {}

// Everything set up before the rows are read; a separate function, so that no local of
// Decode lives across the setjmp.
void Transforms(png_structp png, png_infop info, int channels) {
  png_read_info(png, info);
  const int type = png_get_color_type(png, info);
  const bool keyed = png_get_valid(png, info, PNG_INFO_tRNS) != 0;
  if (type == PNG_COLOR_TYPE_PALETTE) png_set_palette_to_rgb(png);
  if (type == PNG_COLOR_TYPE_GRAY || type == PNG_COLOR_TYPE_GRAY_ALPHA) png_set_gray_to_rgb(png);
  if (channels == 4 && keyed) png_set_tRNS_to_alpha(png);
  const bool alpha = (type & PNG_COLOR_MASK_ALPHA) != 0 || (channels == 4 && keyed);
  // Filler goes in only when nothing else supplies a fourth channel: a plain RGB file gets 255
  // after each pixel, while one with tRNS already has its alpha from the line above.
  if (channels == 4 && !alpha) png_set_filler(png, 0xff, PNG_FILLER_AFTER);
  // Palette expansion brings the palette's alphas along.
  if (channels == 3 && ((type & PNG_COLOR_MASK_ALPHA) != 0 || (type == PNG_COLOR_TYPE_PALETTE && keyed)))
    png_set_strip_alpha(png);
  // From here the png_get calls describe the converted rows, which is what ReadImage compares with
  // its stride.
  png_read_update_info(png, info);
}

struct Image {
  std::vector<unsigned char>* pixels;
  int width;
  int height;
};

// The rows into image; false when libpng gave up. No local lives across the setjmp.
bool ReadImage(png_structp png, png_infop info, int channels, Image& image) {
  // Must come before the libpng calls below: an error in one of them resumes here with a nonzero
  // value.
  if (setjmp(png_jmpbuf(png))) return false;
  png_set_read_fn(png, png_get_error_ptr(png), ReadBytes);
  png_set_sig_bytes(png, 8);
  // The game's reader never looked at checksums: a picture it showed still shows.
  png_set_crc_action(png, PNG_CRC_QUIET_USE, PNG_CRC_QUIET_USE);
#ifdef PNG_IGNORE_ADLER32
  png_set_option(png, PNG_IGNORE_ADLER32, PNG_OPTION_ON);
#endif
  Transforms(png, info, channels);
  // Transforms does not reduce 16-bit samples, so they are refused here. An interlaced file would
  // need several passes over the rows, and the loop below makes one.
  if (png_get_bit_depth(png, info) != 8 || png_get_interlace_type(png, info) != PNG_INTERLACE_NONE)
    png_error(png, "not an 8-bit picture without interlacing");
  image.width = static_cast<int>(png_get_image_width(png, info));
  image.height = static_cast<int>(png_get_image_height(png, info));
  const size_t stride = static_cast<size_t>(image.width) * static_cast<size_t>(channels);
  // Keeps png_read_row inside the buffer: 100 pixels of 4 channels must make rows of exactly 400
  // bytes.
  if (png_get_rowbytes(png, info) != stride) png_error(png, "unexpected row size");
  image.pixels->resize(stride * static_cast<size_t>(image.height));
  for (int y = 0; y < image.height; ++y)
    png_read_row(png, image.pixels->data() + stride * static_cast<size_t>(y), nullptr);
  // Reads on to the end chunk, so a file cut off after its last row still fails.
  png_read_end(png, nullptr);
  return true;
}

}  // namespace

bool PngDecoder::HasSignature(const std::vector<unsigned char>& bytes) {
  return bytes.size() >= 8 && std::equal(kSignature, kSignature + 8, bytes.begin());
}

bool PngDecoder::Inspect(const std::vector<unsigned char>& bytes, PngHeader& header) {
  if (!HasSignature(bytes)) return false;
  size_t at = 8;
  bool first = true;
  bool palette = false;
  bool seenPalette = false;
  bool seenData = false;
  bool keyed = false;
  while (at + 12 <= bytes.size()) {
    const uint32_t length = BigEndian(&bytes[at]);
    const unsigned char* type = &bytes[at + 4];
    const unsigned char* data = &bytes[at + 8];
    // The loop condition keeps the subtraction from wrapping. With 60 bytes and at = 33, 15 are
    // left for data, so a length of 16 is refused.
    if (length > bytes.size() - at - 12) return false;  // cut short
    // Works both ways: the first chunk must be IHDR, and a later IHDR is refused too.
    if (first != IsType(type, "IHDR")) return false;
    if (first) {
      if (length != 13) return false;
      header.width = static_cast<int>(BigEndian(data));
      header.height = static_cast<int>(BigEndian(data + 4));
      const int depth = data[8];
      const int colour = data[9];
      // 8-bit, not interlaced, the standard compression and filters.
      if (header.width <= 0 || header.height <= 0 || depth != 8 || data[10] != 0 ||
          data[11] != 0 || data[12] != 0)
        return false;
      // Indexed by the PNG colour type; 0 marks the numbers that are not colour types.
      static const int kChannels[7] = {1, 0, 3, 3, 2, 0, 4};
      if (colour > 6 || kChannels[colour] == 0) return false;
      header.channels = kChannels[colour];
      palette = colour == 3;
      first = false;
    } else if (IsType(type, "IEND")) {
      if (!seenData || (palette && !seenPalette)) return false;
      // Settled only at the end, since tRNS follows the palette. A tRNS in a grey or colour file
      // leaves the count as it was.
      if (palette && keyed) header.channels = 4;
      return true;
    } else if (IsType(type, "PLTE")) {
      if (seenData || seenPalette || length == 0 || length % 3 != 0 || length / 3 > 256)
        return false;
      seenPalette = true;
    } else if (IsType(type, "tRNS")) {
      if (seenData || (palette && !seenPalette)) return false;
      keyed = true;
    } else if (IsType(type, "IDAT")) {
      if (palette && !seenPalette) return false;
      seenData = true;
    } else if ((type[0] & 0x20) == 0) {
      // A capital first letter has bit 0x20 clear and marks a critical chunk; gAMA, starting with
      // 0x67, is skipped instead.
      return false;  // a chunk the picture cannot be read without
    }
    // Length, type and checksum take 12 bytes besides the data, so IHDR's 13 move at from 8 to 33.
    // The checksum is not looked at.
    at += 12 + length;
  }
  return false;  // no end chunk
}

bool PngDecoder::Decode(const std::vector<unsigned char>& bytes, int channels,
                        std::vector<unsigned char>& pixels, int& width, int& height,
                        std::string& error) {
  pixels.clear();
  if (!HasSignature(bytes)) {
    error = "not a PNG file";
    return false;
  }
  Reader reader{&bytes, 8, {}};
  Image image{&pixels, 0, 0};
  png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, &reader, OnError, OnWarning);
  png_infop info = png ? png_create_info_struct(png) : nullptr;
  const bool read = png && info && ReadImage(png, info, channels, image);
  if (png) png_destroy_read_struct(&png, info ? &info : nullptr, nullptr);
  if (!read) {
    // No message means OnError never ran, as when libpng could not allocate its structures.
    error = reader.error.empty() ? "out of memory" : reader.error;
    pixels.clear();
    return false;
  }
  width = image.width;
  height = image.height;
  return true;
}
