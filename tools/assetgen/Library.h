// Library: what one generator run knows: the palettes and sprite sheets that sources refer to
// (loaded on first use, so the depfile lists only what a unit really used) and the list of
// everything the run produced, written out as a manifest fragment.
#pragma once
#include <json/json.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Image.h"
#include "Source.h"

namespace assetgen {

struct Palette {
    std::map<char, Rgba> keys;            // grid characters
    std::map<std::string, Rgba> named;    // names used by shapes, tiles and maps
};

// A set of palettes searched last-to-first; grids and colour names resolve through it.
struct Colours {
    std::vector<const Palette*> chain;
    std::map<char, Rgba> extraKeys;       // per-sheet overrides (character roles, swaps)
    bool Key(char c, Rgba& out) const;
    bool Name(const std::string& n, Rgba& out) const;
};

// One sheet: cells of the same art size laid out in a grid, each drawn at art resolution.
struct Sheet {
    std::string name, file, category;
    int line = 0;
    int cellW = 0, cellH = 0, cols = 1, rows = 1, scale = 4;
    bool edgeGutter = false;              // overlays stretched to the screen repeat their edge instead
    std::vector<Image> cells;
};

// A picture or tile kept as its drawing steps, so it can be drawn again in other palettes.
struct PictureDef {
    Line header;
    std::vector<Line> ops;
};

class Library {
public:
    Library(std::string assetsDir, std::string dataDir);

    const Palette& GetPalette(const std::string& name, const Line& at);
    // "file/Sheet" names a sheet of assets/sprites/file.txt; a bare name means one already defined.
    const Sheet& GetSheet(const std::string& ref, const Line& at);
    void AddSheet(const std::string& file, std::unique_ptr<Sheet> sheet, const Line& at);
    const Sheet* GetSheetIfAny(const std::string& bareName) const;
    // Colour text: "#rrggbb[aa]" or a palette name, optionally ":-0.3" (shade) and "@0.5" (alpha).
    Rgba Colour(const std::string& spec, const Colours& colours, const Line& at) const;

    // Results of the run.
    void Texture(const std::string& name, const Image& art, int scale, const std::string& category,
                 const Line& at, bool edgeGutterSheet = false, int cellsX = 1, int cellsY = 1);
    void Animation(const std::string& name, const std::string& tex, int framesX, int framesY, int start,
                   int numframes, bool loop, const Line& at);
    void Sound(const std::string& name, const Line& at);
    void Font(const std::string& name, const std::string& path, const Line& at);
    void Note(const std::string& key, const Json::Value& value);   // extra facts, e.g. music loops
    Json::Value& Fragment() { return fragment; }
    // While quiet, nothing is written or listed: used when another unit's file is read only
    // for its sheets (a picture stamping a character, say).
    int quiet = 0;

    const std::string assetsDir, dataDir;
    std::map<std::string, PictureDef> pictureDefs;     // by bare name, from every file read this run
    std::map<std::string, bool> usedPictureFiles;      // "pictures/furniture" -> read

private:
    std::map<std::string, Palette> palettes;
    std::map<std::string, std::unique_ptr<Sheet>> sheets;   // key "file/Sheet"
    std::map<std::string, std::string> bareNames;           // Sheet -> "file/Sheet" (defined this run)
    std::map<std::string, bool> loadedSpriteFiles;
    Json::Value fragment;
    std::map<std::string, std::string> producedAt[3];        // textures, animations, sounds: name -> where
    void Claim(int table, const std::string& name, const Line& at);
};

// Entry points of the unit kinds (one per assets/ folder).
void BuildSpriteFile(Library& lib, const std::string& path, bool emit);
void BuildCharacters(Library& lib, const std::string& path);
void BuildPictures(Library& lib, const std::string& path);
void BuildRooms(Library& lib, const std::string& path);
void BuildSounds(Library& lib, const std::string& path);
void BuildMusic(Library& lib, const std::string& path);
void BuildFonts(Library& lib, const std::string& path);
// Reads a pictures or rooms file; with emit false only its definitions are kept (for use/draw).
void PicturesFile(Library& lib, const std::string& path, bool emit, int defaultScale, const std::string& defaultCategory);

// Pictures drawn by other units (portraits use the picture steps with character variables).
Image RenderPicture(Library& lib, const PictureDef& def, const Colours& colours,
                    const std::map<std::string, std::string>& vars, int frame);
void EmitPicture(Library& lib, const std::string& file, const PictureDef& def, const Colours& colours,
                 const std::map<std::string, std::string>& vars, int defaultScale, const std::string& defaultCategory);

// Adds the one-art-pixel gutter around each cell, enlarges, bleeds colour into transparent texels.
Image AssembleSheet(const Sheet& sheet);

}  // namespace assetgen

namespace assetgen {
// Reads h raw grid rows of w characters. With keepFrom, '_' keeps that image's pixel (edits).
Image ReadGrid(Source& src, const Line& owner, int w, int h, const Colours& colours, const Image* keepFrom = nullptr);
// Cell operations shared by sheets and characters: clip, dx/dy, flip, replace, tint, alpha, dissolve.
void ApplyCellOps(Library& lib, Image& cell, const Line& l, const Colours& colours);
}  // namespace assetgen
