// 8-bit PNG files through libpng: the --screenshot output, and test images and goldens.
#pragma once
#include <string>
#include <vector>

class PngFile {
 public:
  // Writes rows top-first; channels 3 (RGB) or 4 (RGBA). False with error set on failure.
  static bool Write(const std::string& path, int width, int height, int channels,
                    const std::vector<unsigned char>& pixels, std::string& error);
  // Reads any PNG as 8-bit RGBA rows, top-first.
  static bool Read(const std::string& path, int& width, int& height,
                   std::vector<unsigned char>& rgba, std::string& error);
};
