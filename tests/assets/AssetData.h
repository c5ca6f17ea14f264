// Shared reading of the generated data tree for the asset checks (run from the repository root).
#pragma once
#include <json/json.h>

#include <cstdint>
#include <fstream>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace assettest {

// Loads the generated data for checks: Manifest parses its JSON files when constructed and indexes
// entries by name, and ReadWav walks a WAV file chunk by chunk. Neither reports a failure:
// unreadable JSON becomes a null value and a file without a RIFF header an empty Wav, so a check
// has to test what it got.
inline const std::string kData = "data/";

inline Json::Value ReadJson(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    Json::Value v;
    Json::CharReaderBuilder b;
    std::string errors;
    if (!in || !Json::parseFromStream(b, in, &v, &errors)) return Json::Value();
    return v;
}

struct Manifest {
    // These initialisers run before the constructor body, which relies on them. A null value is
    // walked as an empty list.
    Json::Value textureAnim = ReadJson(kData + "TextureAnim.json");
    Json::Value sounds = ReadJson(kData + "SoundList.json");
    Json::Value loops = ReadJson(kData + "Sounds/loops.json");
    std::map<std::string, Json::Value> textures, animations;
    std::set<std::string> soundNames;
    Manifest() {
        // If a name occurs twice, the later entry replaces the earlier one.
        for (auto& t : textureAnim["textures"]) textures[t["name"].asString()] = t;
        for (auto& a : textureAnim["animations"]) animations[a["name"].asString()] = a;
        for (auto& s : sounds) soundNames.insert(s.asString());
    }
};

// A 16-bit PCM WAV as written by the generator; fields stay 0 when the file is not one.
struct Wav {
    int channels = 0, rate = 0, bits = 0, format = 0;
    std::vector<int16_t> samples;
    double Seconds() const { return rate ? double(samples.size()) / rate : 0; }
};

inline Wav ReadWav(const std::string& path) {
    Wav w;
    std::ifstream in(path, std::ios::binary);
    std::vector<uint8_t> d((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // Little-endian: bytes 44 AC 00 00 give 0xAC44, or 44100. Neither helper checks p, so callers
    // test the bounds first.
    auto u32 = [&](size_t p) { return uint32_t(d[p]) | uint32_t(d[p + 1]) << 8 | uint32_t(d[p + 2]) << 16 | uint32_t(d[p + 3]) << 24; };
    auto u16 = [&](size_t p) { return uint16_t(d[p] | d[p + 1] << 8); };
    if (d.size() < 12 || std::string(d.begin(), d.begin() + 4) != "RIFF") return w;
    for (size_t p = 12; p + 8 <= d.size();) {
        std::string id(d.begin() + long(p), d.begin() + long(p) + 4);
        size_t size = u32(p + 4);
        if (id == "fmt " && p + 24 <= d.size()) {
            w.format = u16(p + 8);
            w.channels = u16(p + 10);
            w.rate = int(u32(p + 12));
            w.bits = u16(p + 22);
        } else if (id == "data") {
            // Stops at the end of the chunk or of the file, whichever comes first, as a cut-off
            // file can hold less than size says.
            for (size_t i = 0; i + 1 < size && p + 8 + i + 1 < d.size(); i += 2)
                w.samples.push_back(int16_t(u16(p + 8 + i)));
        }
        // Chunks are padded to an even length: a size of 5 moves on by 8 + 5 + 1 = 14 bytes.
        p += 8 + size + (size & 1);
    }
    return w;
}

}  // namespace assettest
