// levelcheck: the level-data check from the command line.
//   levelcheck <data dir> [scripts dir]
// The scripts directory of the older command line is accepted and not read: scripts say
// which sounds they play themselves. Prints one line per problem, then the count, and
// exits 1 if there is any (2 for bad usage).
#include <cstdio>

#include "scripts/GameTables.h"
#include "tools/levelcheck/LevelCheck.h"

int main(int argc, char** argv) {
  if (argc != 2 && argc != 3) {
    std::fprintf(stderr, "usage: levelcheck <data dir> [scripts dir]\n");
    return 2;
  }
  const std::vector<levelcheck::Problem> problems =
      levelcheck::CheckLevels(argv[1], QuillmoorTables());
  for (const levelcheck::Problem& p : problems) std::printf("%s\n", p.Text().c_str());
  std::printf("levelcheck: %zu problem(s)\n", problems.size());
  return problems.empty() ? 0 : 1;
}
