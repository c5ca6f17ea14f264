// Pictures read from PNG bytes the way the game always read them: 8-bit samples only,
// never interlaced, as many channels as the upload asks for (3 or 4) whatever the file
// holds (grey spread to red, green and blue; alpha dropped or filled with 255; a
// palette looked up; a transparent colour or palette entries turned into alpha only
// when 4 channels are asked for). Safe on any thread: each call has its own libpng state.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

struct PngHeader {
  int width = 0;
  int height = 0;
  int channels = 0;  // in the file: 1 grey, 2 grey and alpha, 3 colour or palette, 4 with alpha
};

class PngDecoder {
 public:
  static bool HasSignature(const std::vector<unsigned char>& bytes);
  // The header, from the chunks alone (nothing is inflated). False when the chunks show
  // a picture the game does not read (a bad or unsupported header, a chunk cut short, no
  // image data, an unknown chunk the picture needs): the caller asks the full decoder.
  static bool Inspect(const std::vector<unsigned char>& bytes, PngHeader& header);
  // rows top-first, tightly packed, channels 3 or 4. False with error on a damaged file.
  static bool Decode(const std::vector<unsigned char>& bytes, int channels,
                     std::vector<unsigned char>& pixels, int& width, int& height,
                     std::string& error);
};
