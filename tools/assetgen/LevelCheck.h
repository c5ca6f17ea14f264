// LevelCheck: the level-data check every level must pass. It walks the level files and reports,
// by level, object and name, every picture, animation, sound, font, script or archetype they
// name that does not exist, and every sound the scripts play by a literal name that the sound
// list lacks (a missing sound is fatal when it plays).
// Header-only, so the tests and the command-line tool need nothing but jsoncpp.
#pragma once
#include <json/json.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <regex>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

namespace levelcheck {

struct Problem {
    std::string level;    // level name, or "(scripts)" for script sources
    std::string object;   // object name, or "file:line" in a script
    std::string what;     // "texture", "animation", "sound", "font", "script", "archetype"
    std::string name;     // the missing name
    std::string Text() const;
    bool operator==(const Problem&) const = default;
};

struct Names {
    std::set<std::string> textures, animations, fonts, sounds;
};

// Reads TextureAnim.json and SoundList.json of a data directory. Throws std::runtime_error
// naming the file when one cannot be read.
Names LoadManifests(const std::string& dataDir);

// Literal names in PlaySound("...") and PlayMusic("...") calls under a source directory,
// with the file and line of each call.
struct ScriptSound { std::string name, where; };
std::vector<ScriptSound> ScriptSoundNames(const std::string& scriptsDir);

using IsRegistered = std::function<bool(const std::string&)>;

// Checks every Levels/*.json of dataDir (except LevelList.json) against the manifests, the
// archetypes of dataDir/Archetypes and the registry; scriptsDir may be empty to skip scripts.
std::vector<Problem> CheckLevels(const std::string& dataDir, const std::string& scriptsDir,
                                 const Names& names, const IsRegistered& isRegisteredScript);

// ---- implementation ----

namespace fs = std::filesystem;


inline std::string Problem::Text() const {
    std::string where = what == "sound" ? "SoundList.json"
                      : what == "script" ? "the script registry"
                      : what == "archetype" ? "Archetypes/" : "TextureAnim.json";
    if (level == "(scripts)")
        return object + ": the script plays sound \"" + name + "\", which is not in " + where;
    return "level " + level + ", object \"" + object + "\": " + what + " \"" + name + "\" is not in " + where;
}

inline Json::Value ReadJson(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    Json::Value v;
    Json::CharReaderBuilder b;
    std::string errors;
    if (!in) throw std::runtime_error("cannot open " + path.string());
    if (!Json::parseFromStream(b, in, &v, &errors)) throw std::runtime_error(path.string() + ": " + errors);
    return v;
}

inline Names LoadManifests(const std::string& dataDir) {
    Names n;
    Json::Value ta = ReadJson(fs::path(dataDir) / "TextureAnim.json");
    for (auto& t : ta["textures"]) n.textures.insert(t["name"].asString());
    for (auto& a : ta["animations"]) n.animations.insert(a["name"].asString());
    for (auto& f : ta["fonts"]) n.fonts.insert(f["name"].asString());
    for (auto& s : ReadJson(fs::path(dataDir) / "SoundList.json")) n.sounds.insert(s.asString());
    return n;
}

inline std::vector<ScriptSound> ScriptSoundNames(const std::string& scriptsDir) {
    std::vector<ScriptSound> out;
    if (scriptsDir.empty() || !fs::exists(scriptsDir)) return out;
    static const std::regex call(R"re(Play(Sound|Music)\s*\(\s*"([^"]+)"\s*\))re");
    std::vector<fs::path> files;
    for (auto& e : fs::recursive_directory_iterator(scriptsDir))
        if (e.is_regular_file() && (e.path().extension() == ".cpp" || e.path().extension() == ".h"))
            files.push_back(e.path());
    std::sort(files.begin(), files.end());
    for (auto& f : files) {
        std::ifstream in(f);
        std::string line;
        int number = 0;
        while (std::getline(in, line)) {
            ++number;
            for (std::sregex_iterator it(line.begin(), line.end(), call), end; it != end; ++it)
                out.push_back({(*it)[2].str(), f.string() + ":" + std::to_string(number)});
        }
    }
    return out;
}

namespace detail {

// Instance value if the instance's block has the key, else the archetype's (the factory's rule
// for these keys).
inline Json::Value Pick(const Json::Value& inst, const Json::Value& arch, const char* block, const char* key) {
    if (inst.isObject() && inst[block].isObject() && inst[block].isMember(key)) return inst[block][key];
    if (arch.isObject() && arch[block].isObject() && arch[block].isMember(key)) return arch[block][key];
    return Json::Value();
}

inline bool Lists(const Json::Value& components, const std::string& name) {
    for (auto& c : components)
        if (c.asString() == name) return true;
    return false;
}

}  // namespace detail

inline std::vector<Problem> CheckLevels(const std::string& dataDir, const std::string& scriptsDir, const Names& names,
                                 const IsRegistered& isRegisteredScript) {
    std::vector<Problem> problems;
    std::map<std::string, Json::Value> archetypes;
    fs::path archDir = fs::path(dataDir) / "Archetypes";
    if (fs::exists(archDir)) {
        std::vector<fs::path> files;
        for (auto& e : fs::directory_iterator(archDir))
            if (e.path().extension() == ".json") files.push_back(e.path());
        std::sort(files.begin(), files.end());
        for (auto& f : files) {
            Json::Value a = ReadJson(f);
            archetypes.emplace(a["Archetype"].asString(), a);
        }
    }
    std::vector<fs::path> levels;
    fs::path levelDir = fs::path(dataDir) / "Levels";
    if (fs::exists(levelDir))
        for (auto& e : fs::directory_iterator(levelDir))
            if (e.path().extension() == ".json" && e.path().filename() != "LevelList.json") levels.push_back(e.path());
    std::sort(levels.begin(), levels.end());

    for (auto& file : levels) {
        const std::string level = file.stem().string();
        Json::Value doc = ReadJson(file);
        for (auto& entry : doc["GameObjects"]) {
            std::string archName = entry["Archetype"].asString();
            const Json::Value* arch = nullptr;
            if (auto it = archetypes.find(archName); it != archetypes.end()) arch = &it->second;
            std::string object = entry.isMember("Name") ? entry["Name"].asString()
                                 : arch ? (*arch)["Name"].asString() : std::string();
            auto report = [&](const char* what, const std::string& name) {
                problems.push_back({level, object, what, name});
            };
            if (!arch) report("archetype", archName);
            const Json::Value none;
            const Json::Value& a = arch ? *arch : none;
            Json::Value components = entry.isMember("Components") ? entry["Components"] : a["Components"];

            if (detail::Lists(components, "SpriteRenderer")) {
                std::string name = detail::Pick(entry, a, "SpriteRenderer", "name").asString();
                bool anim = detail::Pick(entry, a, "SpriteRenderer", "IsAnimation").asBool() ||
                            detail::Pick(entry, a, "SpriteRenderer", "isAnimation").asBool();
                if (!name.empty() && !(anim ? names.animations : names.textures).count(name))
                    report(anim ? "animation" : "texture", name);
            }
            for (const char* emitter : {"BoxEmitter", "CircleEmitter", "ConeEmitter", "SphereEmitter"}) {
                if (!detail::Lists(components, emitter)) continue;
                std::string name = detail::Pick(entry, a, emitter, "name").asString();
                bool anim = detail::Pick(entry, a, emitter, "isAnimation").asBool() || detail::Pick(entry, a, emitter, "IsAnimation").asBool();
                if (!name.empty() && !(anim ? names.animations : names.textures).count(name))
                    report(anim ? "animation" : "texture", name);
            }
            if (detail::Lists(components, "SoundComponent")) {
                std::string name = detail::Pick(entry, a, "SoundComponent", "sound_").asString();
                if (!name.empty() && !names.sounds.count(name)) report("sound", name);
            }
            if (detail::Lists(components, "TextRenderer")) {
                std::string font = detail::Pick(entry, a, "TextRenderer", "font").asString();
                if (!names.fonts.count(font)) report("font", font);
            }
            if (detail::Lists(components, "Behaviour")) {
                // a level "Behaviour" block without "Script" gives an empty name, which is never registered
                std::string script = entry["Behaviour"].isObject() ? entry["Behaviour"]["Script"].asString()
                                                                  : detail::Pick(entry, a, "Behaviour", "Script").asString();
                if (!isRegisteredScript(script)) report("script", script);
            }
        }
    }
    for (auto& s : ScriptSoundNames(scriptsDir))
        if (!names.sounds.count(s.name)) problems.push_back({"(scripts)", s.where, "sound", s.name});
    return problems;
}

}  // namespace levelcheck
