// Text: the game's own fonts (assets/fonts/fonts.txt) drawn into pictures through FreeType,
// for logos, titles, key caps and name plates.
#pragma once
#include <string>

#include "Image.h"
#include "Source.h"

namespace assetgen {

struct FontEntry {
    std::string name, file, from, package, copyright;
    int line = 0;
};

// The font list, read once; the assets folder locates it.
const std::vector<FontEntry>& FontList(const std::string& assetsDir);
std::string FontPathByName(const std::string& assetsDir, const std::string& name, const Line& at);

// The string in one colour at a pixel size; coverage goes to alpha. With sharp, coverage is
// cut at one half so the letters have hard pixel edges like the rest of the art.
// baseline receives the row of the baseline inside the returned image.
Image RenderText(const std::string& fontPath, int pixelSize, const std::string& text, Rgba colour, bool sharp,
                 const Line& at, int* baseline = nullptr);

}  // namespace assetgen
