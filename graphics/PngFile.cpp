// PNG reading and writing with libpng's simplified interface.
#include "graphics/PngFile.h"

#include <png.h>

#include <cstring>

#include "platform/OutputFile.h"

// Converts between pixel rows in memory and PNG files, using libpng's png_image calls. Write
// checks its arguments, asks libpng for the encoded size, encodes into a string of that size and
// passes it to OutputFile. Read opens the file, asks for RGBA and lets libpng convert whatever the
// file holds.
bool PngFile::Write(const std::string& path, int width, int height, int channels,
                    const std::vector<unsigned char>& pixels, std::string& error) {
  if (width <= 0 || height <= 0 || (channels != 3 && channels != 4) ||
      pixels.size() < static_cast<size_t>(width) * height * channels) {
    error = path + ": no image to write";
    return false;
  }
  png_image image;
  std::memset(&image, 0, sizeof image);
  image.version = PNG_IMAGE_VERSION;
  image.width = static_cast<png_uint_32>(width);
  image.height = static_cast<png_uint_32>(height);
  image.format = channels == 4 ? PNG_FORMAT_RGBA : PNG_FORMAT_RGB;
  // Encoded in memory and written through OutputFile: libpng's own file writer removes its
  // target when a write fails, whatever was at that path before.
  png_alloc_size_t size = 0;
  if (!png_image_write_get_memory_size(image, size, 0, pixels.data(), 0, nullptr)) {
    error = image.message;
    return false;
  }
  std::string bytes(size, '\0');
  if (!png_image_write_to_memory(&image, bytes.data(), &size, 0, pixels.data(), 0, nullptr)) {
    error = image.message;
    return false;
  }
  // The second call sets size to the bytes really written, so the string is trimmed to them.
  bytes.resize(size);
  return OutputFile::WriteWhole(path, bytes, error);
}

bool PngFile::Read(const std::string& path, int& width, int& height,
                   std::vector<unsigned char>& rgba, std::string& error) {
  png_image image;
  std::memset(&image, 0, sizeof image);
  image.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_file(&image, path.c_str())) {
    error = path + ": " + image.message;
    return false;
  }
  // Set between the two read calls: the first fills in the file's own format, and the second
  // converts to the one found here. The buffer size below depends on it as well.
  image.format = PNG_FORMAT_RGBA;
  rgba.resize(PNG_IMAGE_SIZE(image));
  if (!png_image_finish_read(&image, nullptr, rgba.data(), 0, nullptr)) {
    error = path + ": " + image.message;
    png_image_free(&image);
    return false;
  }
  // Reached only on success, so a failed read leaves the caller's width and height alone.
  width = static_cast<int>(image.width);
  height = static_cast<int>(image.height);
  return true;
}
