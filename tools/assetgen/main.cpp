// assetgen: turns the text sources under assets/ into the game's data tree.
//   assetgen unit <assets> <data> <source file> <fragment.json> [depfile]
//       builds one source file; its fragment lists what it made
//   assetgen manifest <data> <fragment.json>...
//       merges fragments into TextureAnim.json and SoundList.json (and Sounds/loops.json)
//   assetgen all <assets> <data>
//       both steps for every source, in one process (handy by hand and in tests)
#include <json/json.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>

#include "Library.h"

using namespace assetgen;
namespace fs = std::filesystem;

namespace {

// The folder a source sits in decides what it is.
const std::vector<std::pair<std::string, std::function<void(Library&, const std::string&)>>> kUnitKinds = {
    {"sprites", [](Library& lib, const std::string& p) { BuildSpriteFile(lib, p, true); }},
    {"characters", BuildCharacters},
    {"pictures", BuildPictures},
    {"rooms", BuildRooms},
    {"sounds", BuildSounds},
    {"music", BuildMusic},
    {"fonts", BuildFonts},
};

// Non-ASCII text stays readable UTF-8 instead of becoming escape codes, and the file ends in a
// newline.
std::string WriteJson(const Json::Value& v) {
    Json::StreamWriterBuilder b;
    b["indentation"] = "  ";
    b["emitUTF8"] = true;
    return Json::writeString(b, v) + "\n";
}

// Reads and writes in binary, so the comparison is byte for byte. A file that cannot be opened for
// reading counts as changed.
void WriteIfChanged(const std::string& path, const std::string& text) {
    // Leaves an unchanged file alone, so its time stamp does not trigger further rebuilds.
    std::ifstream in(path, std::ios::binary);
    if (in) {
        std::string old((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        if (old == text) return;
    }
    fs::create_directories(fs::path(path).parent_path());
    std::ofstream out(path, std::ios::binary);
    out << text;
    if (!out) Fail(path, 0, "cannot write file");
}

std::string DepEscape(const std::string& p) {
    std::string out;
    for (char c : p) {
        if (c == ' ' || c == '#' || c == '\\') out += '\\';
        if (c == '$') out += '$';
        out += c;
    }
    return out;
}

bool IsSourceFile(const fs::path& p) { return p.extension() == ".txt"; }

// Only the folder directly holding the file is compared, so a source in a deeper subfolder of
// sprites is not taken as a sprite. Each call has its own Library, which keeps one source's
// results out of another's fragment.
Json::Value RunUnit(const std::string& assets, const std::string& data, const std::string& file) {
    std::string dir = fs::path(file).parent_path().filename().string();
    for (auto& [kind, build] : kUnitKinds)
        if (kind == dir) {
            Library lib(assets, data);
            build(lib, file);
            return lib.Fragment();
        }
    Fail(file, 0, "source is not in a known folder (sprites, characters, pictures, rooms, sounds, music, fonts)");
}

Json::Value ReadJsonFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    Json::Value v;
    Json::CharReaderBuilder b;
    std::string errors;
    // The stream is tested before parsing; when the file did not open, the error text after the
    // colon is empty.
    if (!in || !Json::parseFromStream(b, in, &v, &errors)) Fail(path, 0, "cannot read fragment: " + errors);
    return v;
}

// Joins the fragments into three lists for the game and checks names across sources, which a
// single unit cannot do.
void Merge(const std::string& data, std::vector<std::pair<std::string, Json::Value>> fragments) {
    // Sorted by source path, so the output does not depend on the order of the arguments. Without
    // this the files could differ between equal builds and defeat WriteIfChanged.
    std::sort(fragments.begin(), fragments.end(), [](auto& a, auto& b) { return a.first < b.first; });
    Json::Value manifest, sounds(Json::arrayValue), loops(Json::arrayValue);
    manifest["textures"] = Json::arrayValue;
    manifest["animations"] = Json::arrayValue;
    manifest["fonts"] = Json::arrayValue;
    // One table for each kind of name: 0 textures, 1 animations, 2 fonts, 3 sounds. A texture and
    // an animation may therefore share a name. The value is the source that made it, for messages.
    std::map<std::string, std::string> seen[4];
    auto take = [&](int table, const std::string& name, const std::string& from) {
        // emplace leaves an existing entry alone, so it->second is the first maker and from the
        // later one.
        auto [it, fresh] = seen[table].emplace(name, from);
        if (!fresh) Fail(from, 0, "'" + name + "' is also made by " + it->second);
    };
    for (auto& [from, f] : fragments) {
        // A fragment without one of these lists is fine: the lookup gives a null value, which
        // loops zero times.
        for (auto& t : f["textures"]) { take(0, t["name"].asString(), from); manifest["textures"].append(t); }
        for (auto& a : f["animations"]) { take(1, a["name"].asString(), from); manifest["animations"].append(a); }
        for (auto& x : f["fonts"]) { take(2, x["name"].asString(), from); manifest["fonts"].append(x); }
        for (auto& s : f["sounds"]) { take(3, s.asString(), from); sounds.append(s); }
        // Loops are joined without a check for duplicates.
        for (auto& l : f["loops"]) loops.append(l);
    }
    // Every animation must name a texture that exists.
    for (auto& a : manifest["animations"])
        if (!seen[0].count(a["tex"].asString()))
            Fail(seen[1][a["name"].asString()], 0,
                 "animation '" + a["name"].asString() + "' names no texture '" + a["tex"].asString() + "'");
    // Written after the name checks, which need the complete tables: an animation may use a
    // texture from a source later in the order.
    WriteIfChanged(data + "/TextureAnim.json", WriteJson(manifest));
    WriteIfChanged(data + "/SoundList.json", WriteJson(sounds));
    WriteIfChanged(data + "/Sounds/loops.json", WriteJson(loops));
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    if (args.size() >= 4 && args[0] == "unit") {
        Json::Value frag = RunUnit(args[1], args[2], args[3]);
        // The manifest step reads this back as the fragment's sort key and as the name shown in
        // its messages.
        frag["source"] = args[3];
        if (args.size() >= 5) {
            // always rewritten: its time stamp tells the build this unit is up to date
            fs::create_directories(fs::path(args[4]).parent_path());
            std::ofstream out(args[4], std::ios::binary);
            out << WriteJson(frag);
            if (!out) Fail(args[4], 0, "cannot write fragment");
        }
        if (args.size() >= 6) {
            // The rule's target is the fragment, and its prerequisites are the files read so far.
            // ReadFiles must therefore be asked after RunUnit. Paths are made absolute so they do
            // not depend on the folder the build runs in.
            std::string dep = DepEscape(args[4]) + ":";
            for (auto& f : ReadFiles()) dep += " \\\n  " + DepEscape(fs::absolute(f).string());
            WriteIfChanged(args[5], dep + "\n");
        }
        return 0;
    }
    if (args.size() >= 2 && args[0] == "manifest") {
        std::vector<std::pair<std::string, Json::Value>> frags;
        // With no fragments given, the merge still runs and writes empty lists.
        for (size_t i = 2; i < args.size(); ++i) {
            Json::Value v = ReadJsonFile(args[i]);
            frags.push_back({v["source"].asString(), v});
        }
        Merge(args[1], frags);
        return 0;
    }
    if (args.size() == 3 && args[0] == "all") {
        std::vector<std::string> files;
        for (auto& [kind, build] : kUnitKinds) {
            fs::path dir = fs::path(args[1]) / kind;
            // A project need not have a folder for each kind.
            if (!fs::exists(dir)) continue;
            // Looks at one level only, in no fixed order, which is why the files are sorted below.
            for (auto& e : fs::directory_iterator(dir))
                if (IsSourceFile(e.path())) files.push_back(e.path().string());
        }
        std::sort(files.begin(), files.end());
        std::vector<std::pair<std::string, Json::Value>> frags;
        // The path serves as the key that the source field supplies in the manifest step.
        // Fragments stay in memory and are not written to disk.
        for (auto& f : files) frags.push_back({f, RunUnit(args[1], args[2], f)});
        Merge(args[2], frags);
        return 0;
    }
    std::fprintf(stderr,
                 "usage: assetgen unit <assets> <data> <source> <fragment.json> [depfile]\n"
                 "       assetgen manifest <data> <fragment.json>...\n"
                 "       assetgen all <assets> <data>\n");
    // Reached when the command is unknown or has too few arguments; "all" also needs exactly two
    // folders.
    return 2;
}
