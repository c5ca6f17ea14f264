// Golden screenshots: a drawn image compared with a PNG in tests/window/golden/. A pixel
// counts as equal when each of R, G, B is within the tolerance; an image passes when at
// most the given fraction of its pixels differ beyond it. On a failure the actual and
// expected images go to tmp/golden/ in the repository and the failure names the first
// differing pixel. OSTRELS_UPDATE_GOLDENS=1 rewrites every golden; OSTRELS_WRITE_GOLDEN=1
// writes only the missing ones.
#pragma once
#include <string>
#include <vector>

struct GoldenTolerance {
  int perChannel = 3;              // 0..255
  double maxDifferingFraction = 0;  // of all pixels
};

class Golden {
 public:
  // An RGBA image in memory, rows from the top.
  static void Expect(int width, int height, const std::vector<unsigned char>& rgba,
                     const std::string& fileName, GoldenTolerance tolerance);
  // A PNG written by the game's --screenshot.
  static void ExpectFile(const std::string& actualPath, const std::string& fileName,
                         GoldenTolerance tolerance);
};
