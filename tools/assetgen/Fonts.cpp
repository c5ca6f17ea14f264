// Fonts: copies the chosen faces of Debian's free font packages into data/fonts, each with its
// package's copyright notice beside it, and lists them for TextureAnim.json.
#include <filesystem>
#include <fstream>

#include "Library.h"
#include "Text.h"

namespace assetgen {

static void CopyRecorded(const std::string& from, const std::string& to, const std::string& src, int line) {
    std::string bytes = ReadWholeFile(from, src, line);
    std::ofstream out(to, std::ios::binary);
    out << bytes;
    if (!out) Fail(src, line, "cannot write " + to);
}

void BuildFonts(Library& lib, const std::string& path) {
    std::filesystem::create_directories(lib.dataDir + "/fonts");
    for (auto& f : FontList(lib.assetsDir)) {
        Line at;
        at.file = path;
        at.number = f.line;
        if (!std::filesystem::exists(f.from))
            at.Fail("font '" + f.name + "' needs " + f.from + " from the Debian package " + f.package + " (run tools/setup)");
        CopyRecorded(f.from, lib.dataDir + "/fonts/" + f.file, path, f.line);
        CopyRecorded(f.copyright, lib.dataDir + "/fonts/" + f.package + ".copyright", path, f.line);
        lib.Font(f.name, f.file, at);
    }
}

}  // namespace assetgen
