// Golden image comparison.
#include "tests/support/Golden.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "graphics/PngFile.h"

namespace fs = std::filesystem;

void Golden::Expect(int width, int height, const std::vector<unsigned char>& rgba,
                    const std::string& fileName, GoldenTolerance tolerance) {
  const fs::path golden = fs::path(OSTRELS_SOURCE_DIR) / "tests/window/golden" / fileName;
  std::string error;
  const bool missing = !fs::exists(golden);
  if (std::getenv("OSTRELS_UPDATE_GOLDENS") || (missing && std::getenv("OSTRELS_WRITE_GOLDEN"))) {
    fs::create_directories(golden.parent_path());
    ASSERT_TRUE(PngFile::Write(golden.string(), width, height, 4, rgba, error)) << error;
    return;
  }
  int gw = 0, gh = 0;
  std::vector<unsigned char> want;
  std::string mismatch;
  if (!PngFile::Read(golden.string(), gw, gh, want, error)) {
    mismatch = "no golden image: " + error;
  } else if (gw != width || gh != height) {
    mismatch = "size " + std::to_string(width) + "x" + std::to_string(height) + ", expected " +
               std::to_string(gw) + "x" + std::to_string(gh);
  } else {
    size_t differing = 0;
    std::string first;
    for (size_t i = 0; i + 3 < rgba.size(); i += 4) {
      for (size_t c = 0; c < 3; ++c) {
        if (std::abs(int(rgba[i + c]) - int(want[i + c])) <= tolerance.perChannel) continue;
        if (first.empty()) {
          const size_t pixel = i / 4;
          first = "first at (" + std::to_string(pixel % width) + ", " +
                  std::to_string(pixel / width) + ") channel " + std::to_string(c) + ": " +
                  std::to_string(rgba[i + c]) + ", expected " + std::to_string(want[i + c]);
        }
        ++differing;
        break;
      }
    }
    if (differing > static_cast<size_t>(tolerance.maxDifferingFraction * width * height))
      mismatch = std::to_string(differing) + " pixels differ, " + first;
  }
  if (mismatch.empty()) return;
  const fs::path kept = fs::path(OSTRELS_SOURCE_DIR) / "tmp/golden";
  fs::create_directories(kept);
  const std::string stem = fs::path(fileName).stem().string();
  PngFile::Write((kept / (stem + ".actual.png")).string(), width, height, 4, rgba, error);
  if (!want.empty())
    PngFile::Write((kept / (stem + ".expected.png")).string(), gw, gh, 4, want, error);
  ADD_FAILURE() << fileName << ": " << mismatch << " (images in " << kept.string() << ")";
}

void Golden::ExpectFile(const std::string& actualPath, const std::string& fileName,
                        GoldenTolerance tolerance) {
  int width = 0, height = 0;
  std::vector<unsigned char> rgba;
  std::string error;
  ASSERT_TRUE(PngFile::Read(actualPath, width, height, rgba, error)) << actualPath << ": " << error;
  Expect(width, height, rgba, fileName, tolerance);
}
