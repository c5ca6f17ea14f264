// levelcheck: the level-data check from the command line.
//   levelcheck <data dir> <scripts dir> [registered script names file | -]
// Built inside the game's tree it asks the game's own script registry; otherwise it reads the
// registered names from a file, one a line ("-" skips the script check).
// Prints one line per problem and exits 1 if there is any.
#include <cstdio>
#include <fstream>
#include <set>
#include <stdexcept>

#include "LevelCheck.h"

#ifdef OSTRELS_WITH_REGISTRY
#include "logic/ScriptRegistry.h"
#include "scripts/GameTables.h"
#endif

int main(int argc, char** argv) {
#ifdef OSTRELS_WITH_REGISTRY
    const bool haveRegistry = true;
    ScriptRegistry::Install(GameScriptTable());
#else
    const bool haveRegistry = false;
#endif
    if (argc != 4 && !(argc == 3 && haveRegistry)) {
        std::fprintf(stderr, "usage: levelcheck <data dir> <scripts dir> %s\n",
                     haveRegistry ? "[registered names file | -]" : "<registered names file | ->");
        return 2;
    }
    std::set<std::string> registered;
    const bool fromFile = argc == 4 && std::string(argv[3]) != "-";
    const bool skipScripts = argc == 4 && std::string(argv[3]) == "-";
    if (fromFile) {
        std::ifstream in(argv[3]);
        if (!in) { std::fprintf(stderr, "levelcheck: cannot open %s\n", argv[3]); return 2; }
        for (std::string line; std::getline(in, line);)
            if (!line.empty()) registered.insert(line);
    }
    auto isRegistered = [&](const std::string& s) {
        if (skipScripts) return true;
        if (fromFile) return registered.count(s) > 0;
#ifdef OSTRELS_WITH_REGISTRY
        return IsRegisteredScript(s);
#else
        return false;
#endif
    };
    try {
        auto names = levelcheck::LoadManifests(argv[1]);
        auto problems = levelcheck::CheckLevels(argv[1], argv[2], names, isRegistered);
        for (auto& p : problems) std::printf("%s\n", p.Text().c_str());
        std::printf("levelcheck: %zu problem(s)\n", problems.size());
        return problems.empty() ? 0 : 1;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "levelcheck: %s\n", e.what());
        return 2;
    }
}
