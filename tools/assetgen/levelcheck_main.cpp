// levelcheck: the level-data check from the command line.
//   levelcheck <data dir> <scripts dir> <registered script names file | -> 
// The names file has one registered script name per line ("-": skip the script check).
// Prints one line per problem and exits 1 if there is any.
#include <cstdio>
#include <fstream>
#include <set>
#include <stdexcept>

#include "LevelCheck.h"

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: levelcheck <data dir> <scripts dir> <registered names file | ->\n");
        return 2;
    }
    std::set<std::string> registered;
    bool skipScripts = std::string(argv[3]) == "-";
    if (!skipScripts) {
        std::ifstream in(argv[3]);
        if (!in) { std::fprintf(stderr, "levelcheck: cannot open %s\n", argv[3]); return 2; }
        for (std::string line; std::getline(in, line);)
            if (!line.empty()) registered.insert(line);
    }
    try {
        auto names = levelcheck::LoadManifests(argv[1]);
        auto problems = levelcheck::CheckLevels(argv[1], argv[2], names, [&](const std::string& s) {
            return skipScripts || registered.count(s) > 0;
        });
        for (auto& p : problems) std::printf("%s\n", p.Text().c_str());
        std::printf("levelcheck: %zu problem(s)\n", problems.size());
        return problems.empty() ? 0 : 1;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "levelcheck: %s\n", e.what());
        return 2;
    }
}
